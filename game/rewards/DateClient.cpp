/*
 * Fetches the current date and time from a service as one line of text, checks it strictly and
 * keeps it in DateClientShared for the whole run. Awake admits a single client, Of creates it on
 * demand, and Fetch does the request, so a client has to exist first for shared.url to be set.
 * CurrentDateNumber and CurrentTime just read what the last good answer left, so a caller awaits
 * Fetch and looks at ok before using them.
 */
#include "game/rewards/DateClient.hpp"

#include "engine/content/registry.hpp"
#include "engine/content/settings.hpp"
#include "engine/core/game.hpp"
#include "engine/core/printable_text.hpp"
#include "engine/net/http.hpp"

namespace ms {

namespace {

constexpr std::size_t kMaxAnswerBytes = 256;

// Exactly `digits` decimal digits, read as a number.
bool Digits(std::string_view text, std::size_t digits, int& out) {
    // The exact length rules out short fields, and with the four digits used at most here the
    // number cannot overflow an int.
    if (text.size() != digits) return false;
    out = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 2100 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, which the caller tests first.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool ReadDateAnswer(std::string_view answer, std::string& date, std::string& time, std::string& error) {
    std::string_view line = answer;
    // Takes off one line ending, trying CR LF first so that no CR is left behind.
    if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") line.remove_suffix(2);
    else if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    const auto slash = line.find('/');
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Exactly one slash is accepted, as in 2024-03-15/10:45:00.
    if (slash == std::string_view::npos || line.find('/', slash + 1) != std::string_view::npos) {
        error = "the answer is not date/time";
    } else {
        const std::string_view d = line.substr(0, slash), t = line.substr(slash + 1);
        // The length test stands first, so the fixed positions read after it exist.
        if (d.size() != 10 || d[4] != '-' || d[7] != '-' || !Digits(d.substr(0, 4), 4, year) ||
            !Digits(d.substr(5, 2), 2, month) || !Digits(d.substr(8, 2), 2, day))
            error = "the date is not YYYY-MM-DD";
        else if (year < 2000 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month))
            error = "the date is out of range";
        else if (t.size() != 8 || t[2] != ':' || t[5] != ':' || !Digits(t.substr(0, 2), 2, hour) ||
                 !Digits(t.substr(3, 2), 2, minute) || !Digits(t.substr(6, 2), 2, second))
            error = "the time is not HH:MM:SS";
        else if (hour > 23 || minute > 59 || second > 59)
            error = "the time is out of range";
        else {
            // The outputs are written only when both halves have passed.
            date = std::string(d);
            time = std::string(t);
            return true;
        }
    }
    error += " (\"" + PrintableText(answer.substr(0, 64)) + "\")";
    return false;
}

// Reads hours:minutes:seconds into seconds, or gives -1 for other text: "10:45:00" gives 38700 and
// "10:45" gives -1. The parts are not held to clock ranges, so "0:90:0" gives 5400.
long long TimeSpanSeconds(std::string_view text) {
    long long parts[3] = {0, 0, 0};
    int part = 0;
    bool digit = false;
    for (char c : text) {
        if (c == ':') {
            if (!digit || ++part > 2) return -1;
            digit = false;
        } else if (c >= '0' && c <= '9') {
            // Tested before the multiplication, so a part stays at 10000009 or less and the sum
            // fits.
            if (parts[part] > 1000000) return -1;
            parts[part] = parts[part] * 10 + (c - '0');
            digit = true;
        } else {
            return -1;
        }
    }
    if (!digit || part != 2) return -1;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

void DateClient::Awake() {
    DateClientShared& shared = game().Shared<DateClientShared>();
    // A further client, such as one in a newly loaded scene, removes its object and leaves the
    // existing one in charge.
    if (shared.instance && shared.instance.get() != this) {
        game().Destroy(gameObject());
        return;
    }
    shared.instance = Ref<DateClient>(this);
    shared.url = url.empty() ? game().settings().GetString("date.service_url") : url;
    game().DontDestroyOnLoad(gameObject());
}

void DateClient::Start() {
    if (game().Shared<DateClientShared>().instance.get() != this) return;
    StartRoutine(FetchOnce(game()));
}

// Holds ok in its own frame, as Fetch writes through the reference after suspending.
Routine DateClient::FetchOnce(Game& game) {
    bool ok = false;
    co_await Fetch(game, ok);
}

DateClient& DateClient::Of(Game& game) {
    DateClientShared& shared = game.Shared<DateClientShared>();
    if (!shared.instance) {
        // Its Awake makes it the run's client.
        GameObject& holder = game.CreateObject("DateClient");
        holder.AddComponent<DateClient>();
    }
    return *shared.instance;
}

// Sets ok only after a readable answer. On failure the earlier date and time stay in place, so ok
// is how the caller tells old values from new. The caller's bool must outlive the await.
Routine DateClient::Fetch(Game& game, bool& ok) {
    ok = false;
    DateClientShared& shared = game.Shared<DateClientShared>();
    HttpLimits limits = HttpLimits::Documents(game.settings());
    limits.maxBytes = kMaxAnswerBytes;
    shared.fetching = true;
    const HttpRequest request = Http::Of(game).Get(shared.url, limits);
    co_await UntilDone(request);
    shared.fetching = false;
    if (!request.ok()) {
        game.log().Error("ERROR: date service: " + request.error());
        co_return;
    }
    shared.lastResponse = request.body();
    std::string date, time, error;
    if (!ReadDateAnswer(request.body(), date, time, error)) {
        game.log().Error("ERROR: date service: " + error);
        co_return;
    }
    shared.currentDate = date;
    shared.currentTime = time;
    ok = true;
}

long long DateClient::CurrentDateNumber(Game& game) {
    const std::string& date = game.Shared<DateClientShared>().currentDate;
    long long number = 0;
    // "2024-03-15" gives 20240315, and an empty date gives 0.
    for (char c : date)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return number;
}

const std::string& DateClient::CurrentTime(Game& game) { return game.Shared<DateClientShared>().currentTime; }

void RegisterDateClient(Registry& registry) {
    registry.Class<DateClient>("DateClient")
        .Field("url", &DateClient::url);
    registry.Shared<DateClientShared>("DateClient")
        .Field("lastResponse", &DateClientShared::lastResponse)
        .Field("currentDate", &DateClientShared::currentDate)
        .Field("currentTime", &DateClientShared::currentTime);
}

}  // namespace ms
