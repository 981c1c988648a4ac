#pragma once
// The MeshRenderer component: draws its object's MeshFilter mesh with a
// material, on the object's layer.
//
// Materials are shared until written: renderers made from one template share
// the template's material, and setSharedMaterial() shares one on purpose.
// material() gives this renderer a copy of its own the first time it is
// called (read it for writing: colour fades, paint, gates), so no other
// renderer changes; sharedMaterial() is the shared one, and writing through
// it changes every renderer that shares it. The scene fields ("color",
// "texture", "surface"...) describe the material the renderer starts with.
#include <memory>
#include <string>

#include "platform/render/renderer_component.h"
#include "platform/render/surface_material.h"

namespace zuvo {

class MeshRenderer : public Renderer {
 public:
  static void describe(TypeBuilder<MeshRenderer>& b);
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other);
  void OnEnable() override;

  bool castShadows = true;
  bool receiveShadows = true;

  // This renderer's own material (copied from the shared one on the first call).
  Material& material();
  // The material drawn when no own copy was made; never null.
  const std::shared_ptr<Material>& sharedMaterial() const;
  // Shares `material` (null is refused with a warning); drops an own copy.
  void setSharedMaterial(std::shared_ptr<Material> material);
  // True once material() made a copy for this renderer alone.
  bool hasOwnMaterial() const { return ownMaterial_; }

 private:
  Material authored() const;

  // The material this renderer starts with, as the scene sets it.
  SurfaceType surface_ = SurfaceType::Lit;
  Color color_ = Color::white();
  std::string texture_;
  Vec2 textureOffset_{0, 0};
  Vec2 textureScale_{1, 1};
  bool fog_ = true;

  mutable std::shared_ptr<Material> material_;  // made from the fields on first use
  bool ownMaterial_ = false;
};

}  // namespace zuvo
