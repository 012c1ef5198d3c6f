// Links every kit object with the engine alone: the build fails if the kit uses the game.
#include "engine/content/registry.hpp"
#include "kit/kit_types.hpp"

int main() {
    ms::RegisterKitTypes(ms::Registry::Instance());
    return 0;
}
