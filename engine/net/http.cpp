#include "engine/net/http.hpp"

#include <algorithm>

#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/core/time.hpp"
#include "engine/net/http_transport.hpp"

namespace ms {

namespace {

struct HttpSlot {
    std::unique_ptr<Http> http;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

const std::string kNoRequest = "no request was made";
const std::string kEmpty;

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

HttpLimits HttpLimits::Pictures(const Settings& settings) {
    HttpLimits limits = Documents(settings);
    limits.maxBytes = static_cast<std::size_t>(Clamped(settings, "net.max_picture_bytes", 2 << 20, 1, 32 << 20));
    return limits;
}

bool IsHttpUrl(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithNoCase(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/';
        }
    return false;
}

HttpRequest::Ticket::~Ticket() {
    if (transport && transfer && !transfer->done) transport->Cancel(*transfer);
}

bool HttpRequest::Poll() const {
    if (!ticket_) return true;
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
