#pragma once
// Saves read-back pixels as a PNG file.
#include <filesystem>
#include <string>

#include "engine/render/readback.hpp"

namespace ms {

// False with `error` set when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error);

}  // namespace ms
