#pragma once
// The dinosaur level's script. Its class-level flag: the level asks for the
// dinosaur form (raised by the form controller in levels 3 and 21).
namespace ms {

struct DinoLevelShared {
    bool dinoLevelchecker = false;
};

}  // namespace ms
