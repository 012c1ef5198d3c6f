#pragma once
// The unit cube drawn for a model name the model library does not know, so a
// misspelt or not yet built model still shows where it stands.
#include "engine/render/model_library.hpp"

namespace ms {

const MeshData& FallbackCube();

}  // namespace ms
