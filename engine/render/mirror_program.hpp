#pragma once
// The program of mirror surfaces (material "mirror"): each pixel shows the
// renderer's reflection texture at the same place on the view, tinted by the
// model's colour. The reflection was drawn through the mirrored camera, so a
// point of the mirror lands at the same spot in both.
#include <string>

#include "engine/render/gl_resources.hpp"

namespace ms {

struct ViewState;

class MirrorProgram {
public:
    explicit MirrorProgram(std::string& error);
    bool ok() const { return static_cast<bool>(program_); }
    void Use(const ViewState& view) const;
    // Binds the reflection (0: the tint alone, before the first reflection is drawn).
    void SetTexture(unsigned texture) const;

private:
    gl::Handle program_, blank_;
    int uViewport_ = -1, uReflection_ = -1;
};

}  // namespace ms
