/*
 * Requests made through `fetch` have their address checked first, then go out with the byte limit
 * of their kind of file.
 */
#include "ads/network/server.h"

#include <regex>

#include "app/addresses.h"
#include "runtime/engine.h"
#include "runtime/log.h"

namespace ads {
namespace {

constexpr size_t kibibyte = 1024;
constexpr size_t mebibyte = 1024 * kibibyte;

}  // namespace

/// Far more than any honest file of its kind: the built-in catalogue of 83 songs takes 22 KiB, and
/// a long piano piece a few hundred KiB.
size_t mostBytesOf(ServerFile kind) {
    switch (kind) {
        case ServerFile::note: return 4 * kibibyte;
        case ServerFile::list: return mebibyte;
        case ServerFile::catalogue: return 4 * mebibyte;
        case ServerFile::song: return 8 * mebibyte;
    }
    // Reached only by a value outside the enum, which is allowed no bytes.
    return 0;
}

ServerAddresses readServerAddresses() {
    return {.internetCheck = app::address("server", "internet_check"),
            .version = app::address("server", "version"),
            .newFiles = app::address("server", "new_files"),
            .catalogue = app::address("server", "catalogue")};
}

bool isTrustedAddress(std::string_view address) {
    // The slash must follow the host or its port, so a longer name that merely begins with
    // localhost does not match. Letter case counts.
    static const std::regex trusted(R"(^(https://|http://(127\.0\.0\.1|localhost|\[::1\])(:\d{1,5})?/))",
                                    std::regex::optimize);
    return std::regex_search(address.begin(), address.end(), trusted, std::regex_constants::match_continuous);
}

std::optional<int> fetch(std::string_view address, ServerFile kind) {
    if (isTrustedAddress(address)) return runtime::http().get(address, mostBytesOf(kind));
    runtime::logLine("Not an https address: " + std::string(address));
    // Callers keep this result as their request id, and an empty one equals no reply's id.
    return std::nullopt;
}

bool succeeded(const runtime::HttpReply& reply) {
    constexpr int httpOk = 200;
    // Other success codes, such as 206 for part of a file, do not count.
    return reply.status == runtime::HttpReply::Status::complete && reply.httpStatus == httpOk;
}

}  // namespace ads
