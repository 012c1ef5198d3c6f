#pragma once
// Images of the content folder as textures, loaded (PNG, JPEG, ... through
// stb_image) the first time a sprite name is drawn. A name is looked up as
// given, then with ".png", then under "sprites/". A sprite that cannot be
// loaded is logged once and its images are drawn as flat colour.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl_resources.hpp"

namespace ms {

class Log;

struct SpriteTexture {
    gl::Handle texture;
    int width = 0, height = 0;
};

class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}
    // Null when the sprite cannot be loaded.
    const SpriteTexture* Get(std::string_view name, Log& log);
    // A texture made from pixels of the run (a downloaded picture), under its sprite name.
    void Put(const std::string& name, int width, int height, const unsigned char* rgba);

private:
    std::filesystem::path contentDir_;
    std::unordered_map<std::string, std::unique_ptr<SpriteTexture>> byName_;
};

}  // namespace ms
