#pragma once
// HTTP GET of texts and pictures, asynchronous: a request is started at once
// and the timed sequence that made it polls it once per frame until it ends.
// Natively the transfers run on libcurl's multi interface, in the browser on
// fetch; neither blocks a frame.
//
//   HttpRequest request = Http::Of(game()).Get(url);
//   co_await UntilDone(request);
//   if (!request.ok()) game().log().Error("ERROR: " + request.error());
//
// Everything from outside is bounded: only http:// and https:// addresses,
// a connect and a total timeout, a size cap on the answer and a bounded
// number of redirects. An HTTP status of 400 or more is an error too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.hpp"

namespace ms {

class Game;
class Settings;
struct Time;

struct HttpLimits {
    int connectTimeoutMs = 5000;
    int totalTimeoutMs = 15000;
    std::size_t maxBytes = 256 * 1024;
    int maxRedirects = 3;

    // The documents' limits from the settings "net.*", else the defaults above.
    static HttpLimits Documents(const Settings& settings);
    // The same with the pictures' size cap ("net.max_picture_bytes").
    static HttpLimits Pictures(const Settings& settings);
};

// One transfer's outcome, filled in by the transport when it ends.
struct HttpTransfer {
    std::string url;
    HttpLimits limits;
    bool done = false;
    bool ok = false;
    long status = 0;
    std::string error;
    std::string body;
};

class HttpTransport;

class HttpRequest {
public:
    HttpRequest() = default;
    // Runs the transfers once per frame (the first poll of a frame does it for
    // every open request); true once this request has ended. An empty
    // request counts as ended, with an error.
    bool Poll() const;
    bool done() const { return !ticket_ || ticket_->transfer->done; }
    bool ok() const { return ticket_ && ticket_->transfer->ok; }
    long status() const { return ticket_ ? ticket_->transfer->status : 0; }
    const std::string& error() const;
    const std::string& body() const;
    const std::string& url() const;

private:
    friend class Http;
    // Shared by the copies of a request; the last one gone cancels a transfer still open.
    struct Ticket {
        std::shared_ptr<HttpTransport> transport;
        std::shared_ptr<HttpTransfer> transfer;
        const Time* time = nullptr;
        ~Ticket();
    };
    std::shared_ptr<Ticket> ticket_;
};

// The run's HTTP client.
class Http {
public:
    static Http& Of(Game& game);
    explicit Http(Game& game);
    ~Http();

    HttpRequest Get(std::string url, const HttpLimits& limits);
    // With the documents' limits of the settings.
    HttpRequest Get(std::string url);
    std::size_t openCount() const;

private:
    Game& game_;
    std::shared_ptr<HttpTransport> transport_;
};

// Waits until the request has ended, polling it once per frame. The request
// must outlive the wait (a local of the routine does). The check holds only a
// pointer: g++ 12 destroys a co_await operand's lambda captures twice.
inline detail::WaitAwaiter UntilDone(const HttpRequest& request) {
    return Until([r = &request] { return r->Poll(); });
}

// True for an http:// or https:// address with a host part and no spaces or control characters.
bool IsHttpUrl(std::string_view url);

}  // namespace ms
