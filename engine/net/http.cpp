/*
 * Starts HTTP GETs and hands out request handles that share one transfer record with the
 * transport. Get fills in the record and either ends it at once for a bad address or passes it to
 * the transport. Poll then drives the transport until the record is marked done, after which the
 * accessors read the outcome from it.
 */
#include "engine/net/http.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/core/time.hpp"
#include "engine/net/http_transport.hpp"
#include "engine/net/url_scheme.hpp"

namespace ms {

namespace {

// Http cannot be constructed without a Game, so the shared object is this holder, which starts
// empty and is filled on first use.
struct HttpSlot {
    std::unique_ptr<Http> http;
};

constexpr std::array<std::string_view, 2> kHttpSchemes = {"http://", "https://"};

// These live as long as the program because the accessors return references, even for a request
// without a ticket.
const std::string kNoRequest = "no request was made";
const std::string kEmpty;

// A value outside the range is pulled to its nearest end: a "net.timeout_ms" of 50 becomes 100.
int Clamped(const Settings& settings, std::string_view key, int fallback, int low, int high) {
    return std::clamp(settings.GetInt(key, fallback), low, high);
}

}  // namespace

HttpLimits HttpLimits::Documents(const Settings& settings) {
    HttpLimits limits;
    limits.connectTimeoutMs = Clamped(settings, "net.connect_timeout_ms", limits.connectTimeoutMs, 100, 60000);
    limits.totalTimeoutMs = Clamped(settings, "net.timeout_ms", limits.totalTimeoutMs, 100, 300000);
    limits.maxBytes = static_cast<std::size_t>(
        Clamped(settings, "net.max_document_bytes", static_cast<int>(limits.maxBytes), 1, 16 << 20));
    limits.maxRedirects = Clamped(settings, "net.max_redirects", limits.maxRedirects, 0, 10);
    return limits;
}

// Timeouts and redirects stay those of the documents; only the byte cap differs, 2 MiB by default
// and 32 MiB at most.
HttpLimits HttpLimits::Pictures(const Settings& settings) {
    HttpLimits limits = Documents(settings);
    limits.maxBytes = static_cast<std::size_t>(Clamped(settings, "net.max_picture_bytes", 2 << 20, 1, 32 << 20));
    return limits;
}

bool IsHttpUrl(std::string_view url) {
    const std::optional<std::string_view> rest = AfterUrlScheme(url, kHttpSchemes);
    return rest && !rest->empty() && rest->front() != '/';
}

// The ticket shares ownership of the transport, so cancelling works even after the Http object is
// gone.
HttpRequest::Ticket::~Ticket() {
    if (transport && transfer && !transfer->done) transport->Cancel(*transfer);
}

bool HttpRequest::Poll() const {
    if (!ticket_) return true;
    // A finished transfer is not pumped again, and done is read afresh below so that an end
    // reached in this pump is reported at once.
    if (!ticket_->transfer->done) ticket_->transport->PumpOnce(ticket_->time ? ticket_->time->frameCount : -1);
    return ticket_->transfer->done;
}

const std::string& HttpRequest::error() const {
    if (!ticket_) return kNoRequest;
    return ticket_->transfer->error;
}
const std::string& HttpRequest::body() const { return ticket_ ? ticket_->transfer->body : kEmpty; }
const std::string& HttpRequest::url() const { return ticket_ ? ticket_->transfer->url : kEmpty; }

Http& Http::Of(Game& game) {
    HttpSlot& slot = game.Shared<HttpSlot>();
    if (!slot.http) slot.http = std::make_unique<Http>(game);
    return *slot.http;
}

Http::Http(Game& game) : game_(game), transport_(HttpTransport::Make()) {}

Http::~Http() = default;

HttpRequest Http::Get(std::string url, const HttpLimits& limits) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->url = std::move(url);
    transfer->limits = limits;
    HttpRequest request;
    request.ticket_ = std::make_shared<HttpRequest::Ticket>();
    request.ticket_->transport = transport_;
    request.ticket_->transfer = transfer;
    request.ticket_->time = &game_.time();
    // The record already holds the address, so url() works for a refused request too; the
    // transport never sees it.
    if (!IsHttpUrl(transfer->url)) {
        transfer->done = true;
        transfer->error = "not an http or https address: \"" + PrintableText(transfer->url.substr(0, 200)) + "\"";
        return request;
    }
    transport_->Start(transfer);
    return request;
}

HttpRequest Http::Get(std::string url) { return Get(std::move(url), HttpLimits::Documents(game_.settings())); }

std::size_t Http::openCount() const { return transport_->openCount(); }

}  // namespace ms
