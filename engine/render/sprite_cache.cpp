/*
 * Turns sprite names into GL textures and remembers the outcome under each name, failures
 * included. Get checks the name, tries up to three files and uploads the first that decodes; Put
 * stores pixels already in memory under a name. Both need the GL context to be current when they
 * upload.
 */
#include "engine/render/sprite_cache.hpp"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/printable_text.hpp"

namespace ms {

namespace {

// Expects w * h * 4 bytes of RGBA without row padding. The new texture stays bound to
// GL_TEXTURE_2D afterwards.
std::unique_ptr<SpriteTexture> Upload(int w, int h, const unsigned char* pixels) {
    auto sprite = std::make_unique<SpriteTexture>();
    sprite->texture = gl::MakeTexture();
    sprite->width = w;
    sprite->height = h;
    glBindTexture(GL_TEXTURE_2D, sprite->texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sprite;
}

std::unique_ptr<SpriteTexture> Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image return four channels whatever the file holds, as Upload needs.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto sprite = Upload(w, h, pixels);
    stbi_image_free(pixels);
    return sprite;
}

// A sprite name is a path relative to the content folder that stays inside it.
bool InsideContent(std::string_view name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Only a whole ".." part is refused: "a..b.png" passes, while "a/../b.png" does not, even
    // though it would stay inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

void SpriteCache::Put(const std::string& name, int width, int height, const unsigned char* rgba) {
    // Replaces whatever the name had, a remembered failure included. Pointers Get returned earlier
    // for this name are invalid after this.
    byName_[name] = Upload(width, height, rgba);
}

const SpriteTexture* SpriteCache::Get(std::string_view name, Log& log) {
    std::string key(name);
    // A null entry counts as found, so a failed sprite is neither looked for nor logged again.
    if (auto found = byName_.find(key); found != byName_.end()) return found->second.get();
    std::unique_ptr<SpriteTexture> sprite;
    std::string tried;
    if (!InsideContent(key)) {
        log.Warning("Image: sprite \"" + PrintableText(key) + "\" names no file inside the content folder; drawing flat colour");
        return byName_.emplace(std::move(key), nullptr).first->second.get();
    }
    // "hero" is tried as hero, hero.png and sprites/hero.png. A file that does not decode does not
    // end the search.
    for (const std::filesystem::path& candidate :
         {contentDir_ / key, contentDir_ / (key + ".png"), contentDir_ / "sprites" / (key + ".png")}) {
        // With an error code a file system error skips the candidate instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        sprite = Load(candidate);
        if (sprite) break;
        tried = candidate.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
    }
    if (!sprite)
        log.Warning("Image: sprite \"" + key + "\" " +
                    (tried.empty() ? "is no image of the content folder" : "cannot be read (" + tried + ")") +
                    "; drawing flat colour");
    // The key is moved away here, so the warning above has to be built first.
    return byName_.emplace(std::move(key), std::move(sprite)).first->second.get();
}

}  // namespace ms
