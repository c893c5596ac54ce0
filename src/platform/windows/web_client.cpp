// The web client on WinHTTP. Each request waits on a thread of its own, and is reported when it has ended.
#include "platform/web_client.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <list>

#include "platform/errand.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using runtime::HttpReply;
using Handle = std::unique_ptr<void, decltype([](HINTERNET handle) { WinHttpCloseHandle(handle); })>;

/// Cuts each of WinHTTP's waits short at the end of the overall time limit.
class Deadline {
public:
    /// Gives the request no longer than what is left, and tells whether anything is left.
    bool bound(HINTERNET request) const {
        using std::chrono::milliseconds;
        constexpr milliseconds patience = std::chrono::seconds(30);
        const auto left = std::chrono::duration_cast<milliseconds>(end_ - Clock::now());
        if (left <= milliseconds::zero()) return false;
        const int wait = static_cast<int>(std::min(left, patience).count());
        return WinHttpSetTimeouts(request, wait, wait, wait, wait);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point end_ = Clock::now() + std::chrono::seconds(WebClient::mostSeconds);
};

/// Fails as soon as the reply would grow past `mostBytes`.
bool readBody(HINTERNET request, HttpReply& reply, size_t mostBytes, const Deadline& deadline) {
    DWORD length = 0;
    DWORD size = sizeof length;
    // Refused before a byte of the body comes, when the server says how long it will be.
    if (WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_LENGTH | WINHTTP_QUERY_FLAG_NUMBER, nullptr,
                            &length, &size, nullptr) &&
        length > mostBytes) {
        return false;
    }
    std::array<char, 16384> chunk{};
    while (deadline.bound(request) && WinHttpReadData(request, chunk.data(), chunk.size(), &size)) {
        if (size == 0) return true;
        if (size > mostBytes - reply.body.size()) return false;
        reply.body.append(chunk.data(), size);
    }
    return false;
}

bool readReply(HINTERNET request, HttpReply& reply, size_t mostBytes) {
    const Deadline deadline;
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!deadline.bound(request) || !WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) ||
        !WinHttpReceiveResponse(request, nullptr) ||
        !WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &status,
                             &size, nullptr)) {
        return false;
    }
    reply.httpStatus = static_cast<int>(status);
    return readBody(request, reply, mostBytes, deadline);
}

// WinHTTP checks certificates, and follows no redirection from https to http, unless it is told otherwise.
HttpReply fetch(int id, const std::wstring& address, size_t mostBytes) {
    constexpr DWORD wanted = -1;
    HttpReply reply{id};
    URL_COMPONENTS parts{.dwStructSize = sizeof parts, .dwHostNameLength = wanted, .dwUrlPathLength = wanted};
    if (!WinHttpCrackUrl(address.c_str(), 0, 0, &parts)) return reply;

    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    const DWORD flags = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
    const Handle session(WinHttpOpen(L"Quorvel", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, 0));
    const Handle server(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    const Handle request(
        WinHttpOpenRequest(server.get(), L"GET", parts.lpszUrlPath, nullptr, nullptr, nullptr, flags));
    if (request && readReply(request.get(), reply, mostBytes))
        reply.status = HttpReply::Status::complete;
    else
        reply.body = {};
    reply.sizeSoFar = reply.totalSize = static_cast<double>(reply.body.size());
    return reply;
}

}  // namespace

struct WebClient::Transfers {
    std::list<Errand<HttpReply>> running;
};

WebClient::WebClient() : transfers_(std::make_unique<Transfers>()) {}
WebClient::~WebClient() = default;

int WebClient::get(std::string_view address, size_t mostBytes) {
    transfers_->running.emplace_back(
        [id = ++lastId_, wide = toWide(address), mostBytes] { return fetch(id, wide, mostBytes); });
    return lastId_;
}

std::vector<HttpReply> WebClient::poll() {
    std::vector<HttpReply> replies;
    transfers_->running.remove_if([&](Errand<HttpReply>& errand) {
        auto reply = errand.collect();
        if (reply) replies.push_back(std::move(*reply));
        return reply.has_value();
    });
    return replies;
}

}  // namespace platform
