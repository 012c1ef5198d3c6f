#pragma once
// A text field whose changes a cache can notice without comparing texts: every
// assignment moves its version on, so whatever was worked out from the text
// (a mesh for a model name) is redone only when the version differs.
//
//   renderer.model = "car_0";   // version() changes; the renderer looks the name up once
#include <cstdint>
#include <string>
#include <string_view>

namespace ms {

class WatchedText {
public:
    WatchedText() = default;
    WatchedText(std::string text) : text_(std::move(text)) {}
    WatchedText(const char* text) : text_(text) {}
    WatchedText(const WatchedText& other) : text_(other.text_) {}
    WatchedText& operator=(const WatchedText& other) { return *this = other.text_; }
    WatchedText& operator=(std::string text) {
        text_ = std::move(text);
        ++version_;
        return *this;
    }
    WatchedText& operator=(const char* text) { return *this = std::string(text); }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }
    bool empty() const { return text_.empty(); }
    std::uint32_t version() const { return version_; }

    friend bool operator==(const WatchedText& a, std::string_view b) { return a.text_ == b; }

private:
    std::string text_;
    std::uint32_t version_ = 0;
};

}  // namespace ms
