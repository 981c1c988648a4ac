/*
 * Manages which material a renderer draws with: one shared with other renderers or one of its own.
 * The material is made from the authored fields on first use, and ownMaterial_ records whether it
 * may be edited without affecting others. Copying, material() and setSharedMaterial() all keep
 * that flag in step with the pointer.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"

namespace zuvo {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& b) {
  b.name("MeshRenderer")
      .field("castShadows", &MeshRenderer::castShadows)
      .field("receiveShadows", &MeshRenderer::receiveShadows)
      .field("surface", &MeshRenderer::surface_, {"Lit", "Unlit", "Transparent", "TransparentLit", "Additive"})
      .field("color", &MeshRenderer::color_)
      .field("texture", &MeshRenderer::texture_)
      .field("textureOffset", &MeshRenderer::textureOffset_)
      .field("textureScale", &MeshRenderer::textureScale_)
      .field("fog", &MeshRenderer::fog_);
}

// A copy shares the source's material, as renderers of one template do; a
// material the source made its own is copied, so neither changes the other.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderer(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      surface_(other.surface_),
      color_(other.color_),
      texture_(other.texture_),
      textureOffset_(other.textureOffset_),
      textureScale_(other.textureScale_),
      fog_(other.fog_),
      material_(other.ownMaterial_ ? std::make_shared<Material>(*other.material_) : other.sharedMaterial()),
      ownMaterial_(other.ownMaterial_) {}

void MeshRenderer::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

Material MeshRenderer::authored() const {
  Material m;
  m.surface = surface_;
  m.color = color_;
  m.texture = texture_;
  m.textureOffset = textureOffset_;
  m.textureScale = textureScale_;
  m.fog = fog_;
  return m;
}

// Once a material exists the authored fields are not read here again. The copy constructor calls
// this on its source, so both end up holding the same object.
const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  if (!material_) material_ = std::make_shared<Material>(authored());
  return material_;
}

Material& MeshRenderer::material() {
  if (!ownMaterial_) {
    // Copy on first write: other holders keep the old material, and later calls return this same
    // copy.
    material_ = std::make_shared<Material>(*sharedMaterial());
    ownMaterial_ = true;
  }
  return *material_;
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  if (!material) {
    log::warn("render", "'" + gameObject().name() + "': a MeshRenderer cannot share a null material; kept its own");
    return;
  }
  material_ = std::move(material);
  // Without this reset, material() would hand out the shared object and edits would reach every
  // renderer using it.
  ownMaterial_ = false;
}

}  // namespace zuvo
