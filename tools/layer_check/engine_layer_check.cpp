// Links every engine object alone: the build fails if the engine uses the kit or the game.
#include "engine/content/registry.hpp"
#include "engine/engine_types.hpp"

int main() {
    ms::RegisterEngineTypes(ms::Registry::Instance());
    return 0;
}
