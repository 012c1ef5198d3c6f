// The browser's HTTP transport: emscripten's fetch. The browser runs the
// transfers between frames and calls back; a poll only reads what came. The
// browser follows redirects itself and has no connect timeout of its own:
// the total timeout bounds both.
#ifdef MECHSHIFT_WEB
#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>

#include "engine/net/http_transport.hpp"

namespace ms {

namespace {

class FetchTransport;

struct Open {
    FetchTransport* owner = nullptr;
    std::shared_ptr<HttpTransfer> transfer;
    emscripten_fetch_t* fetch = nullptr;
    bool cancelled = false;  // nobody waits for the answer any more
};

class FetchTransport final : public HttpTransport {
public:
    ~FetchTransport() override {
        for (auto& [fetch, open] : open_) emscripten_fetch_close(fetch);
    }

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override {
        auto open = std::make_unique<Open>();
        open->owner = this;
        open->transfer = transfer;
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(transfer->limits.totalTimeoutMs);
        attr.userData = open.get();
        attr.onsuccess = &Ended;
        attr.onerror = &Ended;
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, transfer->url.c_str());
        if (!fetch) {
            transfer->done = true;
            transfer->error = transfer->url + ": the browser refused the request";
            return;
        }
        open->fetch = fetch;
        open_.emplace(fetch, std::move(open));
    }

    // A fetch in flight is not closed: emscripten_fetch_close frees the fetch while the browser's
    // request still writes into it when it ends. A cancelled fetch runs to its end and is dropped then.
    void Cancel(HttpTransfer& transfer) override {
        for (auto& [fetch, open] : open_)
            if (open->transfer.get() == &transfer) {
                open->cancelled = true;
                return;
            }
    }

    std::size_t openCount() const override { return open_.size(); }

protected:
    void Pump() override {}

private:
    static void Ended(emscripten_fetch_t* fetch) {
        auto* open = static_cast<Open*>(fetch->userData);
        FetchTransport& owner = *open->owner;
        // Closing an unfinished fetch (a timeout) would call back into here.
        fetch->__attributes.onsuccess = nullptr;
        fetch->__attributes.onerror = nullptr;
        if (open->cancelled) {
            owner.open_.erase(fetch);
            emscripten_fetch_close(fetch);
            return;
        }
        const std::shared_ptr<HttpTransfer> keep = open->transfer;
        HttpTransfer& transfer = *keep;
        transfer.done = true;
        transfer.status = fetch->status;
        const auto bytes = static_cast<std::size_t>(fetch->numBytes);
        if (fetch->status == 0) {
            transfer.error = transfer.url + ": the request failed (no answer, refused or timed out)";
        } else if (bytes > transfer.limits.maxBytes) {
            transfer.error = transfer.url + ": the answer is over the cap of " +
                             std::to_string(transfer.limits.maxBytes) + " bytes";
        } else if (fetch->status >= 400) {
            transfer.error = transfer.url + ": HTTP " + std::to_string(fetch->status);
        } else {
            transfer.ok = true;
            transfer.body.assign(fetch->data, bytes);
        }
        owner.open_.erase(fetch);
        emscripten_fetch_close(fetch);
    }

    std::unordered_map<emscripten_fetch_t*, std::unique_ptr<Open>> open_;
};

}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::Make() { return std::make_shared<FetchTransport>(); }

}  // namespace ms
#endif
