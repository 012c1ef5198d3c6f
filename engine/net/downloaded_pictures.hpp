#pragma once
// Pictures made from downloaded image data. stb_image decodes the data into
// RGBA pixels; data that is not an image, or an image over the size cap,
// becomes the placeholder picture instead (with the reason in `error`), so
// every download still makes exactly one picture. The pixels wait here until
// the renderer turns them into textures under the picture's sprite name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/picture.hpp"

namespace ms {

class Game;

struct PictureLimits {
    int maxWidth = 2048, maxHeight = 2048;
};

struct DecodedPixels {
    std::string sprite;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class DownloadedPictures {
public:
    static DownloadedPictures& Of(Game& game);

    // A picture of `data` with the given pivot; `error` is empty unless the placeholder stands in.
    Picture Make(std::string_view data, float pivotX, float pivotY, const PictureLimits& limits, std::string& error);
    // The pixels not yet made into textures, handed over once.
    std::vector<DecodedPixels> TakePending() { return std::move(pending_); }
    std::size_t made() const { return next_; }
    static constexpr int kPlaceholderSize = 8;

private:
    std::vector<DecodedPixels> pending_;
    std::size_t next_ = 0;
};

}  // namespace ms
