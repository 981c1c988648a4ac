/*
 * Holds a line's points and style as described fields and supplies the points in world space. The
 * conversion runs on each call from the current points and transform, so edits need no
 * notification.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/render_log.h"
#include "platform/render/render_module.h"
#include "platform/render/transform_matrix.h"

namespace zuvo {

void LineRenderer::describe(TypeBuilder<LineRenderer>& b) {
  b.name("LineRenderer")
      .field("positions", &LineRenderer::positions)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("blend", &LineRenderer::blend, {"Opaque", "Transparent", "Additive"})
      .field("texture", &LineRenderer::texture)
      .validate([](const LineRenderer& l, std::vector<std::string>& errors) {
        // Written as a negated test so that NaN widths are rejected too.
        if (!(l.startWidth >= 0 && l.endWidth >= 0)) errors.push_back("widths must not be negative");
      });
}

void LineRenderer::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

void LineRenderer::setPosition(int index, Vec3 position) {
  // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= positionCount()) {
    render::warnOnce("line-index", "'" + gameObject().name() + "': LineRenderer.setPosition index " +
                                       std::to_string(index) + " is out of range; ignored");
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

std::vector<Vec3> LineRenderer::worldPositions() const {
  std::vector<Vec3> out;
  worldPositions(out);
  return out;
}

void LineRenderer::worldPositions(std::vector<Vec3>& out) const {
  // Copies first and transforms the copy, leaving the stored points in object space. `out` must
  // not be this component's own `positions`, as assigning a vector from its own range is
  // undefined.
  out.assign(positions.begin(), positions.end());
  if (useWorldSpace) return;
  const render::Matrix4 world = localToWorldMatrix(transform());
  for (Vec3& p : out) p = world.transformPoint(p);
}

}  // namespace zuvo
