// Sprite names come from content files: one that would lead outside the
// content folder loads nothing, even where the file it names exists.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/testing/temp_dir.hpp"

namespace ms {
namespace {

TEST(SpriteNames, ANameLeadingOutsideTheContentFolderLoadsNothing) {
    TempDir root;
    std::filesystem::create_directories(root.path() / "content" / "sprites");
    std::ofstream(root.path() / "secret.png") << "not drawn";
    SpriteCache cache(root.path() / "content");
    Log log;
    log.SetEcho(false);
    for (const std::string name : {"../secret", "../secret.png", "sprites/../../secret", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        const std::size_t before = log.Lines().size();
        EXPECT_EQ(cache.Get(name, log), nullptr);
        ASSERT_EQ(log.Lines().size(), before + 1);
        EXPECT_NE(log.Lines().back().text.find("names no file inside the content folder"), std::string::npos)
            << log.Lines().back().text;
    }
}

}  // namespace
}  // namespace ms
