/*
 * Fills RgbaImages with plain four-byte pixels, from the bound framebuffer or from a picture file.
 */
#include "engine/render/readback.hpp"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <cstring>

namespace ms {

RgbaPixel RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Rows are packed without gaps: in an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) *
    // 4 = 36.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

RgbaImage ReadPixels(int width, int height) {
    RgbaImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    // A zero or negative size ends here with an empty image, before any GL call.
    if (image.pixels.empty()) return image;
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's rows start at the bottom of the screen.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Stopping at half the height swaps each pair once: of 5 rows, 0 trades with 4 and 1 with 3,
    // while row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        std::uint8_t* top = &image.pixels[y * row];
        std::uint8_t* bottom = &image.pixels[(image.height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace ms

namespace ms {

bool ReadImageFile(const std::filesystem::path& file, RgbaImage& image, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image expand to RGBA whatever the file holds; `channels` only receives
    // the file's own count.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
        return false;
    }
    image.width = w;
    image.height = h;
    image.pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace ms
