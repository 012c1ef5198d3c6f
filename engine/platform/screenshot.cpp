/*
 * Checks that a picture is complete, creates the parent folder if needed and writes four channels
 * per pixel as PNG.
 */
#include "engine/platform/screenshot.hpp"

#include <stb_image_write.h>

namespace ms {

bool WritePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
    // A 2 by 3 picture must hold exactly 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no picture to save";
        return false;
    }
    // `ec` is not read: without the folder, the write below fails.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ms
