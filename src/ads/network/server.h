// The game's server: where it is, and how it may be asked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/device/events.h"

namespace ads {

struct ServerAddresses {
    std::string internetCheck;
    std::string version;
    std::string newFiles;
    std::string catalogue;
};

/// As the settings name them.
ServerAddresses readServerAddresses();

/// An https address, or plain http on this very machine.
bool isTrustedAddress(std::string_view address);
/// What a request brings, which bounds how long its answer may be.
enum class ServerFile { note, list, catalogue, song };
/// A longer answer is dropped.
size_t mostBytesOf(ServerFile kind);

/// Starts a request and returns its id. An address that is not trusted is logged, and not asked.
std::optional<int> fetch(std::string_view address, ServerFile kind);
/// The whole file has arrived.
bool succeeded(const runtime::HttpReply& reply);

}  // namespace ads
