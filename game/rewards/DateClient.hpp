#pragma once
// The daily reward's date client: one for the whole run (a second one removes
// itself; it survives scene changes). It asks the date service for the date
// and time of day, never the device clock. The answer is one line,
// "YYYY-MM-DD/HH:MM:SS", read strictly: anything else is logged and keeps
// nothing, so a time check waiting on it does not complete.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace ms {

class Game;
class DateClient;

struct DateClientShared {
    Ref<DateClient> instance;
    std::string url;           // the date service's address
    std::string lastResponse;  // the last answer's text, as received
    std::string currentDate;   // "YYYY-MM-DD" of the last good answer
    std::string currentTime;   // "HH:MM:SS" of the last good answer
    bool fetching = false;
};

// Splits a date service answer; false with `error` set for anything that is
// not one line of a real calendar date and a time of day.
bool ReadDateAnswer(std::string_view answer, std::string& date, std::string& time, std::string& error);
// "HH:MM:SS" (or H:M:S with any number of digits each) as seconds; -1 when malformed.
long long TimeSpanSeconds(std::string_view text);

class DateClient : public Behaviour {
public:
    std::string url;  // empty: the setting "date.service_url"

    void Awake() override;
    void Start() override;

    // The run's client, made on an object of its own if the scene has none.
    static DateClient& Of(Game& game);
    // One GET of the date service; `ok` tells whether a good answer came.
    static Routine Fetch(Game& game, bool& ok);
    // The current date's three fields joined and read as one decimal number (20261230).
    static long long CurrentDateNumber(Game& game);
    static const std::string& CurrentTime(Game& game);

private:
    static Routine FetchOnce(Game& game);
};

}  // namespace ms
