#include "engine/audio/clip_library.hpp"

#include <string>
#include <unordered_map>

namespace ms {

double ClipLengthSeconds(std::string_view clip) {
    static const std::unordered_map<std::string, double> lengths = {
        {"tick", 0.08},      {"shot", 0.25},      {"missile", 0.9},    {"explosion", 1.2},
        {"coin", 0.3},       {"transform", 1.5},  {"victory", 2.5},    {"failure", 2.5},
        {"voice_kill", 0.8}, {"music", 32.0},     {"button", 0.12},    {"engine", 2.0},
    };
    auto it = lengths.find(std::string(clip));
    return it == lengths.end() ? 0.0 : it->second;
}

}  // namespace ms
