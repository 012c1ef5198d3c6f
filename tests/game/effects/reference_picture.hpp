#pragma once
// Compares a drawn picture with the reference committed beside the tests
// (tests/game/effects/references/NAME.png), pixel by pixel within a
// tolerance. MECHSHIFT_UPDATE_REFERENCES=1 writes the drawn picture as the
// new reference instead; a failing comparison leaves the drawn one in the
// build folder to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/screenshot.hpp"
#include "engine/render/readback.hpp"

namespace ms::reference_test {

inline std::filesystem::path ReferenceFile(const std::string& name) {
    return std::filesystem::path(MECHSHIFT_SOURCE_DIR) / "tests/game/effects/references" / (name + ".png");
}

// Pixels whose channels differ by more than `tolerance` may be at most `allowedShare` of the picture.
inline ::testing::AssertionResult MatchesReference(const RgbaImage& drawn, const std::string& name,
                                                   int tolerance = 12, double allowedShare = 0.005) {
    std::string error;
    const auto file = ReferenceFile(name);
    if (const char* update = std::getenv("MECHSHIFT_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        if (!WritePng(drawn, file, error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "wrote " << file;
    }
    RgbaImage reference;
    if (!ReadImageFile(file, reference, error)) return ::testing::AssertionFailure() << error;
    if (reference.width != drawn.width || reference.height != drawn.height)
        return ::testing::AssertionFailure() << name << ": drawn " << drawn.width << "x" << drawn.height
                                             << ", reference " << reference.width << "x" << reference.height;
    long off = 0;
    int worst = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); i += 4) {
        int pixelWorst = 0;
        for (int c = 0; c < 3; ++c) pixelWorst = std::max(pixelWorst, std::abs(int(drawn.pixels[i + c]) - int(reference.pixels[i + c])));
        worst = std::max(worst, pixelWorst);
        if (pixelWorst > tolerance) ++off;
    }
    const long allowed = static_cast<long>(allowedShare * drawn.width * drawn.height);
    if (off <= allowed) return ::testing::AssertionSuccess();
    const auto kept = std::filesystem::temp_directory_path() / (name + ".drawn.png");
    WritePng(drawn, kept, error);
    return ::testing::AssertionFailure() << name << ": " << off << " pixels differ by more than " << tolerance
                                         << " (worst " << worst << ", allowed " << allowed << "); drawn picture in "
                                         << kept;
}

}  // namespace ms::reference_test
