#pragma once
// The staged level script that releases its next enemy after a kill. Its
// class-level flag: an enemy has died (raised by the death hook).
namespace ms {

struct OneByOneShared {
    bool condition = false;
};

}  // namespace ms
