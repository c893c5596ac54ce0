// The web client on WinHTTP. Each request waits on a thread of its own, and is reported when it has ended.
#include "platform/web_client.h"

#include <windows.h>
#include <winhttp.h>

#include <array>
#include <list>

#include "platform/errand.h"
#include "platform/windows/wide.h"

namespace platform {
namespace {

using runtime::HttpReply;
using Handle = std::unique_ptr<void, decltype([](HINTERNET handle) { WinHttpCloseHandle(handle); })>;

bool readReply(HINTERNET request, HttpReply& reply) {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!WinHttpSendRequest(request, nullptr, 0, nullptr, 0, 0, 0) ||
        !WinHttpReceiveResponse(request, nullptr) ||
        !WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, nullptr, &status,
                             &size, nullptr)) {
        return false;
    }
    reply.httpStatus = static_cast<int>(status);

    std::array<char, 16384> chunk{};
    while (WinHttpReadData(request, chunk.data(), chunk.size(), &size)) {
        if (size == 0) return true;
        reply.body.append(chunk.data(), size);
    }
    return false;
}

// WinHTTP checks certificates, and follows no redirection from https to http, unless it is told otherwise.
HttpReply fetch(int id, const std::wstring& address) {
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
    if (request && readReply(request.get(), reply)) reply.status = HttpReply::Status::complete;
    reply.sizeSoFar = reply.totalSize = static_cast<double>(reply.body.size());
    return reply;
}

}  // namespace

struct WebClient::Transfers {
    std::list<Errand<HttpReply>> running;
};

WebClient::WebClient() : transfers_(std::make_unique<Transfers>()) {}
WebClient::~WebClient() = default;

int WebClient::get(std::string_view address) {
    transfers_->running.emplace_back([id = ++lastId_, wide = toWide(address)] { return fetch(id, wide); });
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
