#pragma once
// Pixels read back from what the renderer drew: tests look at them and
// screenshots save them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ms {

struct RgbaPixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RgbaPixel&) const = default;
};

// 8-bit RGBA rows, the top row of the screen first.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaPixel At(int x, int y) const;  // (0, 0) is the top-left pixel; outside gives all zero
};

// Reads the whole of the bound framebuffer (width x height pixels).
RgbaImage ReadPixels(int width, int height);
// Loads a picture file (PNG and the like) as RGBA; false with `error` set when it cannot be read.
bool ReadImageFile(const std::filesystem::path& file, RgbaImage& image, std::string& error);

}  // namespace ms
