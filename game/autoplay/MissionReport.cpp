#include "game/autoplay/MissionReport.hpp"

#include <algorithm>
#include <cstdio>

namespace ms {

namespace {

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string Number(double value, const char* format = "%.2f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string MissionReport::ToJson() const {
    std::string line = "{\"what\":\"mission\"";
    line += ",\"level\":" + std::to_string(level);
    line += ",\"robot\":" + std::to_string(robot);
    line += ",\"won\":" + std::string(won ? "true" : "false");
    line += ",\"seconds\":" + Number(seconds);
    line += ",\"health\":" + std::to_string(health);
    line += ",\"stars\":" + std::to_string(stars);
    line += ",\"coins\":" + std::to_string(coins);
    line += ",\"deaths\":" + std::to_string(deaths);
    line += ",\"revives\":" + std::to_string(revives);
    line += ",\"powers\":" + std::to_string(powers);
    line += ",\"progress\":" + std::to_string(progress);
    line += ",\"target\":" + std::to_string(target);
    line += ",\"frames\":" + std::to_string(frames);
    line += ",\"wall_seconds\":" + Number(wallSeconds, "%.3f");
    line += ",\"reason\":" + JsonText(reason);
    return line + "}";
}

std::string CampaignSummary(const std::vector<MissionReport>& missions) {
    std::string out = "level robot  result  seconds  health stars  coins deaths revives powers  reason\n";
    int won = 0, deaths = 0, revives = 0, coins = 0;
    double gameSeconds = 0, wallSeconds = 0;
    for (const MissionReport& m : missions) {
        char row[160];
        std::snprintf(row, sizeof row, "%5d %5d  %-6s %8.1f %7d %5d %6d %6d %7d %6d  ", m.level, m.robot,
                      m.won ? "won" : "lost", m.seconds, m.health, m.stars, m.coins, m.deaths, m.revives, m.powers);
        out += row;
        out += m.reason + "\n";
        won += m.won ? 1 : 0;
        deaths += m.deaths;
        revives += m.revives;
        coins += m.coins;
        gameSeconds += m.seconds;
        wallSeconds += m.wallSeconds;
    }
    char total[200];
    std::snprintf(total, sizeof total,
                  "won %d of %d missions; %d deaths, %d revives, %d coins; "
                  "%.0f s of play in %.1f s (%.0fx real time)\n",
                  won, static_cast<int>(missions.size()), deaths, revives, coins, gameSeconds, wallSeconds,
                  wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
    return out + total;
}

bool ParseLevelList(const std::string& text, int maxLevel, std::vector<int>& levels, std::string& error) {
    levels.clear();
    auto bad = [&](const std::string& why) {
        error = "\"" + text + "\": " + why;
        levels.clear();
        return false;
    };
    if (text.empty()) return bad("expected levels such as 7, 1-40 or 1,3,10-12");
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string part = text.substr(at, comma - at);
        int first = 0, last = 0;
        char rest = 0;
        const bool range = std::sscanf(part.c_str(), "%d-%d%c", &first, &last, &rest) == 2;
        const bool single = !range && std::sscanf(part.c_str(), "%d%c", &first, &rest) == 1;
        if (!range && !single) return bad("\"" + part + "\" is not a level or a range of levels");
        if (single) last = first;
        if (part.find_first_not_of("0123456789-") != std::string::npos || part.front() == '-')
            return bad("\"" + part + "\" is not a level or a range of levels");
        if (first < 1 || last > maxLevel || first > last)
            return bad("\"" + part + "\" is outside levels 1 to " + std::to_string(maxLevel));
        for (int level = first; level <= last; ++level) levels.push_back(level);
        at = comma + 1;
    }
    return true;
}

}  // namespace ms
