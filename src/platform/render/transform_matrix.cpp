/*
 * Composes a transform's world matrix by walking up its chain of parents.
 */
#include "platform/render/transform_matrix.h"

#include "platform/core/transform.h"

namespace zuvo {

render::Matrix4 localToWorldMatrix(const Transform& t) {
  render::Matrix4 m = render::Matrix4::trs(t.localPosition(), t.localRotation(), t.localScale());
  // Each ancestor is multiplied on the left: parent P and grandparent G give G * P * own.
  for (const Transform* p = t.parent(); p; p = p->parent())
    m = render::Matrix4::trs(p->localPosition(), p->localRotation(), p->localScale()) * m;
  return m;
}

}  // namespace zuvo
