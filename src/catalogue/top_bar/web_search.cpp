/*
 * Builds a web search address from a base address and the encoded search words.
 */
#include "catalogue/top_bar/web_search.h"

#include <fmt/format.h>

#include "app/addresses.h"

namespace catalogue {
namespace {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // Works on bytes: é is C3 A9 in UTF-8 and becomes %C3%A9. The cast keeps such bytes from
        // being formatted as negative where char is signed.
        encoded += unreserved.find(byte) != unreserved.npos
                       ? std::string(1, byte)
                       : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace

std::string webSearchAddress(std::string_view typed) {
    return app::address("links", "web_search") + percentEncoded(std::string(typed) + " free midi");
}

}  // namespace catalogue
