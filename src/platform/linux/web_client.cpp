// The web client on libcurl.
#include "platform/web_client.h"

#include <curl/curl.h>

#include <list>

namespace platform {
namespace {

using runtime::HttpReply;

constexpr long patienceSeconds = 30;

struct Transfer {
    CURL* handle;
    HttpReply reply;
    size_t mostBytes;
};

/// A reply that grows past its limit is dropped at once: answering less than was given ends the transfer.
size_t receive(char* bytes, size_t, size_t count, void* to) {
    Transfer& transfer = *static_cast<Transfer*>(to);
    std::string& body = transfer.reply.body;
    // The body never outgrows the limit, so this subtraction cannot wrap round. With a limit of
    // 1000 and 900 bytes held, a chunk of 200 is refused because only 100 more would fit.
    if (count > transfer.mostBytes - body.size()) {
        // Swapping with an empty string gives the memory back, which clear need not do.
        std::string().swap(body);
        return 0;
    }
    body.append(bytes, count);
    return count;
}

void configure(Transfer& transfer, const std::string& address) {
    CURL* handle = transfer.handle;
    // Refused before a byte of the body comes, when the server says how long it will be.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.mostBytes));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long{WebClient::mostSeconds});
    // libcurl keeps its own copy of the address, so the caller's string may be a temporary.
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, patienceSeconds);
    // Less than one byte a second for 30 seconds ends the transfer; a slow one that keeps moving
    // may go on until the overall time limit.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, patienceSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    // libcurl holds on to this pointer, so the transfer must already be at its final place in
    // memory.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
}

/// Brings the reply's figures up to date, and tells whether more has arrived.
bool measure(Transfer& transfer) {
    long httpStatus = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &httpStatus);
    curl_easy_getinfo(transfer.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);

    HttpReply& reply = transfer.reply;
    const double before = reply.sizeSoFar;
    reply.httpStatus = static_cast<int>(httpStatus);
    // libcurl gives -1 when the server did not tell the length; it is passed on as 0.
    reply.totalSize = total > 0 ? static_cast<double>(total) : 0;
    reply.sizeSoFar = static_cast<double>(reply.body.size());
    return reply.sizeSoFar > before;
}

}  // namespace

// Owns the libcurl handles. The transfers are in a list because its elements keep their addresses
// while others come and go.
struct WebClient::Transfers {
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        for (const Transfer& transfer : running) release(transfer);
        curl_multi_cleanup(multi);
    }

    void release(const Transfer& transfer) const {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, transfer.handle);
        curl_easy_cleanup(transfer.handle);
    }

    void advance() {
        int count = 0;
        // Does what can be done now without waiting for the network, so progress depends on poll
        // being called again and again.
        curl_multi_perform(multi, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
            // Complete means that the transfer itself went well. An answer such as 404 is complete
            // too, so httpStatus has to be looked at as well.
            const auto status =
                done->data.result == CURLE_OK ? HttpReply::Status::complete : HttpReply::Status::failed;
            for (Transfer& transfer : running) {
                // The transfer is only marked here. Releasing its handle would make the message
                // being read invalid, so poll does that afterwards.
                if (transfer.handle == done->easy_handle) transfer.reply.status = status;
            }
        }
    }

    CURLM* multi = curl_multi_init();
    std::list<Transfer> running;
};

WebClient::WebClient() = default;
// Defined here because Transfers must be a complete type where it is destroyed.
WebClient::~WebClient() = default;

int WebClient::get(std::string_view address, size_t mostBytes) {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->running.push_back({curl_easy_init(), {++lastId_, HttpReply::Status::inProgress}, mostBytes});
    configure(transfers_->running.back(), std::string(address));
    // This only registers the transfer; the next poll sets it going.
    curl_multi_add_handle(transfers_->multi, transfers_->running.back().handle);
    return lastId_;
}

std::vector<HttpReply> WebClient::poll() {
    if (!transfers_) return {};
    transfers_->advance();

    std::vector<HttpReply> replies;
    transfers_->running.remove_if([&](Transfer& transfer) {
        const bool grew = measure(transfer);
        HttpReply& reply = transfer.reply;
        if (reply.status == HttpReply::Status::inProgress) {
            // News of a running transfer carries its figures and an empty body, and is left out
            // when nothing has arrived since the last poll.
            if (grew)
                replies.push_back(
                    {reply.id, reply.status, reply.httpStatus, {}, reply.sizeSoFar, reply.totalSize});
            return false;
        }
        transfers_->release(transfer);
        // What had arrived before a failure is not handed out as if it were a whole reply.
        if (reply.status == HttpReply::Status::failed) reply.body.clear();
        // A finished reply is reported once, with its body moved out, and its transfer then leaves
        // the list.
        replies.push_back(std::move(reply));
        return true;
    });
    return replies;
}

}  // namespace platform
