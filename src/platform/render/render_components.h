#pragma once
// Adds the rendering component types (Camera, MeshFilter, MeshRenderer,
// SpriteRenderer, TextMesh, Light, ParticleSystem, LineRenderer, Animation)
// to the component registry, so scene files can use them by name.
namespace zuvo {

void registerRenderComponents();

}  // namespace zuvo
