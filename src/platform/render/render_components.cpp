/*
 * Makes one add call per component type on the shared registry. The type is a template argument,
 * so the header of each component is included here; a new render component needs both an include
 * and an add line.
 */
#include "platform/render/render_components.h"

#include "platform/core/type_info.h"
#include "platform/render/animation.h"
#include "platform/render/camera_component.h"
#include "platform/render/light_component.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

void registerRenderComponents() {
  ComponentRegistry& r = ComponentRegistry::instance();
  r.add<Camera>();
  r.add<MeshFilter>();
  r.add<MeshRenderer>();
  r.add<SpriteRenderer>();
  r.add<TextMesh>();
  r.add<Light>();
  r.add<ParticleSystem>();
  r.add<LineRenderer>();
  r.add<Animation>();
}

}  // namespace zuvo
