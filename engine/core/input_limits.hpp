#pragma once
// How much the game takes from outside: content files, settings, scenario
// scripts, the command line and the counts a content file can set. Every
// reader of outside input (and the online readers: promotion feed, date
// answer, pictures) checks against these, so a broken or hostile input gets a
// clear error instead of running the stack or the memory out. They are
// generous for real content: the shipped mission scene is 0.4 MB, nests its
// JSON 17 deep and its objects 6 deep.
#include <cstddef>

namespace ms::limits {

// Nesting of lists and objects in any JSON text (a scene, a prefab, the
// settings, a list value in a script), checked before the text is parsed.
inline constexpr int kMaxJsonDepth = 256;
// A scene, prefab or settings file.
inline constexpr std::size_t kMaxContentFileBytes = std::size_t{32} << 20;
// Levels of a scene's or prefab's object tree, prefab instances included.
inline constexpr int kMaxObjectDepth = 64;
// Objects one scene or prefab may make, prefab instances included.
inline constexpr std::size_t kMaxFileObjects = 100000;

// A scenario script, and one line of it.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{64} << 10;

// How long a run or one script step may last: frames, and seconds of game or real time.
inline constexpr long kMaxRunFrames = 1000000000;
inline constexpr double kMaxRunSeconds = 1.0e7;
// Real seconds per frame of a headless or offscreen run.
inline constexpr double kMaxStepSeconds = 10;

// One particle system: live particles, and particles emitted per second.
inline constexpr int kMaxParticles = 10000;
inline constexpr float kMaxParticleRate = 100000;

}  // namespace ms::limits
