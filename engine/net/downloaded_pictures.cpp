/*
 * Turns image bytes into a Picture and queues the matching RGBA pixels under the same generated
 * sprite name. Make checks the header, then decodes or falls back to the check pattern, and
 * appends the result to the pending list that TakePending hands over. A failure changes the pixels
 * and the error text but not the flow, so the caller gets a Picture either way.
 */
#include "engine/net/downloaded_pictures.hpp"

#include <stb_image.h>

#include <climits>

#include "engine/core/game.hpp"

namespace ms {

namespace {

// A grey and magenta check: plainly not a picture of the game's.
std::vector<std::uint8_t> PlaceholderPixels() {
    constexpr int n = DownloadedPictures::kPlaceholderSize;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Halving x and y gives cells of 2x2 pixels: (2,0) sums to 1 and is magenta, (2,2)
            // sums to 2 and is grey.
            const bool odd = ((x / 2) + (y / 2)) % 2 != 0;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * n + x) * 4)];
            p[0] = odd ? 200 : 120;
            p[1] = odd ? 40 : 120;
            p[2] = odd ? 200 : 120;
            p[3] = 255;
        }
    return rgba;
}

}  // namespace

DownloadedPictures& DownloadedPictures::Of(Game& game) { return game.Shared<DownloadedPictures>(); }

Picture DownloadedPictures::Make(std::string_view data, float pivotX, float pivotY, const PictureLimits& limits,
                                 std::string& error) {
    // The error text doubles as the failure flag below, so a stale one from the caller would force
    // the placeholder.
    error.clear();
    DecodedPixels pixels;
    // The counter moves on for failures too, so each picture gets its own name, from
    // "net/picture0" up.
    pixels.sprite = "net/picture" + std::to_string(next_++);
    int w = 0, h = 0, channels = 0;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data.data());
    const int length = data.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(data.size());
    // The header first: a huge picture is refused before any pixel is decoded.
    if (data.empty() || !stbi_info_from_memory(bytes, length, &w, &h, &channels)) {
        error = data.empty() ? "no image data" : std::string("not an image (") + stbi_failure_reason() + ")";
    } else if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
        error = "the image is " + std::to_string(w) + "x" + std::to_string(h) + ", over the cap of " +
                std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
    } else if (stbi_uc* decoded = stbi_load_from_memory(bytes, length, &w, &h, &channels, 4)) {
        pixels.width = w;
        pixels.height = h;
        // The load asked for 4 channels, so a pixel takes 4 bytes whatever the file holds; the
        // copy must come before the free.
        pixels.rgba.assign(decoded, decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        stbi_image_free(decoded);
    } else {
        error = std::string("the image cannot be decoded (") + stbi_failure_reason() + ")";
    }
    if (!error.empty()) {
        pixels.width = pixels.height = kPlaceholderSize;
        pixels.rgba = PlaceholderPixels();
    }
    // Built before the move below, which may leave pixels.sprite empty.
    Picture picture{pixels.sprite, pixels.width, pixels.height, pivotX, pivotY};
    pending_.push_back(std::move(pixels));
    return picture;
}

}  // namespace ms
