#pragma once
// A content folder of small scenes for the front-end tests; every scene named
// in `scenes` is written as given, and each of `empty` as a scene without
// objects (the places a screen leads to).
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/testing/temp_dir.hpp"

namespace ms::frontend_test {

class Content {
public:
    Content(std::initializer_list<std::pair<const char*, std::string>> scenes,
            std::initializer_list<const char*> empty) {
        dir_.Write("settings.json", R"({"ads": {"load_seconds": 0.5, "show_seconds": 3, "close_seconds": 1}})");
        for (const auto& [name, text] : scenes) dir_.Write(std::string("scenes/") + name + ".json", text);
        for (const char* name : empty) dir_.Write(std::string("scenes/") + name + ".json", R"({"objects": []})");
    }
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

}  // namespace ms::frontend_test
