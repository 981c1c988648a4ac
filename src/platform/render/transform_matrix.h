#pragma once
// The world matrix of a transform (parents' matrices times its own TRS), in
// the form the renderer takes. Exact for non-uniform scales in a hierarchy,
// which the lossy world scale is not. Cost: one TRS and product per ancestor.
#include "platform/render/render_matrix.h"

namespace zuvo {

class Transform;

render::Matrix4 localToWorldMatrix(const Transform& transform);

}  // namespace zuvo
