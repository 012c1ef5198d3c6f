#pragma once
// What carries the HTTP transfers: libcurl's multi interface natively, fetch
// in the browser. One per run; every call comes from the main thread.
#include <cstdint>
#include <memory>

#include "engine/net/http.hpp"

namespace ms {

class HttpTransport {
public:
    static std::shared_ptr<HttpTransport> Make();
    virtual ~HttpTransport() = default;
    // Begins a transfer; one that cannot begin ends at once with its error.
    virtual void Start(const std::shared_ptr<HttpTransfer>& transfer) = 0;
    // Moves every open transfer on, at most once per frame.
    void PumpOnce(std::int64_t frame) {
        if (frame == lastFrame_) return;
        lastFrame_ = frame;
        Pump();
    }
    virtual void Cancel(HttpTransfer& transfer) = 0;
    virtual std::size_t openCount() const = 0;

protected:
    virtual void Pump() = 0;

private:
    std::int64_t lastFrame_ = -1;
};

}  // namespace ms
