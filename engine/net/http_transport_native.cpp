// The native HTTP transport: libcurl's multi interface, driven without
// waiting (curl_multi_perform once per frame, no select or poll).
#include <curl/curl.h>

#include <unordered_map>

#include "engine/net/http_transport.hpp"

namespace ms {

namespace {

// State of one running transfer. libcurl keeps raw pointers to this object and to errorText, so it
// sits on the heap at a fixed address and must outlive its easy handle.
struct Open {
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

// libcurl's write callback, called for each piece of the answer. Returning a count other than the
// one given makes libcurl abort with a write error, and overCap records the real reason for
// Finish. With a cap of 1000 and 900 bytes held, a piece of 100 fits and one of 101 aborts.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& open = *static_cast<Open*>(user);
    const std::size_t bytes = size * count;
    std::string& body = open.transfer->body;
    if (body.size() + bytes > open.transfer->limits.maxBytes) {
        open.overCap = true;
        return 0;  // aborts the transfer
    }
    body.append(data, bytes);
    return bytes;
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() : multi_(curl_multi_init()) {}
    // Easy handles leave the multi handle before either is cleaned up, and the Open objects go
    // last, with the map. Transfers still open here are not marked done.
    ~CurlTransport() override {
        for (auto& [easy, open] : open_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        if (multi_) curl_multi_cleanup(multi_);
    }

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override {
        CURL* easy = multi_ ? curl_easy_init() : nullptr;
        if (!easy) return Fail(*transfer, "the HTTP client could not start");
        auto open = std::make_unique<Open>();
        open->transfer = transfer;
        open->easy = easy;
        const HttpLimits& limits = transfer->limits;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
        // Keeps libcurl from using signals for its timeouts, which could disturb the rest of the
        // process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have their own protocol list, so a redirect cannot lead to another scheme such
        // as file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // With a limit of 0 redirects are not followed, and the 3xx answer itself becomes the
        // result.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeoutMs));
        // Stops an answer whose announced length is over the cap; Collect counts the bytes that
        // really arrive, for answers that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "mechshift");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, open.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, open->errorText);
        // Until this succeeds the easy handle belongs to this method, so it is cleaned up here on
        // failure; afterwards Close does it.
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return Fail(*transfer, "the HTTP client could not start");
        }
        open_.emplace(easy, std::move(open));
    }

    // The map is keyed by curl handle, so the transfer is searched for by address. Erasing
    // invalidates the iterator, hence the immediate return. A transfer that has already ended is
    // not found, and nothing happens.
    void Cancel(HttpTransfer& transfer) override {
        for (auto it = open_.begin(); it != open_.end(); ++it)
            if (it->second->transfer.get() == &transfer) {
                Close(it->first);
                open_.erase(it);
                return;
            }
    }

    std::size_t openCount() const override { return open_.size(); }

protected:
    // Lets libcurl do what it can without waiting, then collects every transfer that ended,
    // whether well or badly.
    void Pump() override {
        if (open_.empty()) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = open_.find(message->easy_handle);
            if (it == open_.end()) continue;
            // The order matters: Finish still queries the easy handle, and removing that handle in
            // Close invalidates the message. The Open goes last because it holds the buffers
            // libcurl was given.
            Finish(*it->second, message->data.result);
            Close(it->first);
            open_.erase(it);
        }
    }

private:
    static void Fail(HttpTransfer& transfer, std::string error) {
        transfer.done = true;
        transfer.ok = false;
        transfer.error = std::move(error);
    }

    // Turns libcurl's result into the transfer's outcome. The status is stored first, so it stays
    // readable when the transfer fails.
    static void Finish(Open& open, CURLcode result) {
        HttpTransfer& transfer = *open.transfer;
        long status = 0;
        curl_easy_getinfo(open.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.status = status;
        transfer.done = true;
        // Checked before the general error, since an abort by Collect would otherwise show up as a
        // mere write error.
        if (open.overCap || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.body.clear();
            return Fail(transfer, transfer.url + ": the answer is over the cap of " +
                                      std::to_string(transfer.limits.maxBytes) + " bytes");
        }
        if (result != CURLE_OK) {
            transfer.body.clear();
            // The error buffer has the more specific text but can be empty; the generic text for
            // the code then stands in.
            const std::string detail = open.errorText[0] ? open.errorText : curl_easy_strerror(result);
            return Fail(transfer, transfer.url + ": " + detail);
        }
        // The body is kept here, unlike in the failures above, so a caller can still read the
        // server's error page.
        if (status >= 400) return Fail(transfer, transfer.url + ": HTTP " + std::to_string(status));
        transfer.ok = true;
    }

    void Close(CURL* easy) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }

    CURLM* multi_;
    std::unordered_map<CURL*, std::unique_ptr<Open>> open_;
};

}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::Make() { return std::make_shared<CurlTransport>(); }

}  // namespace ms
