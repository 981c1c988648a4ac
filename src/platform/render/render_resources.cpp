/*
 * Stores meshes and textures in slot vectors and hands out handles of slot and generation.
 * Destroyed slots go on a free list and are reused under a higher generation, which makes old
 * handles resolve to nothing. Every content change takes a fresh number from one version counter
 * shared by both kinds, and readers compare versions to see what moved. Code that edits through a
 * returned pointer must mark the change itself.
 */
#include "platform/render/render_resources.h"

#include "platform/core/log.h"

namespace zuvo::render {

// Gives null for an empty, out-of-range, destroyed or outdated handle. If slot 3 was created at
// generation 1, destroyed and reused at generation 2, the handle {3, 1} fails the last test. The
// pointer holds only until meshes_ grows.
RenderResources::MeshSlot* RenderResources::findMesh(MeshHandle h) {
  if (!h.valid() || h.slot >= meshes_.size()) return nullptr;
  MeshSlot& s = meshes_[h.slot];
  return s.alive && s.generation == h.generation ? &s : nullptr;
}
const RenderResources::MeshSlot* RenderResources::findMesh(MeshHandle h) const {
  // The cast only shares the lookup, which changes nothing; the result is const again.
  return const_cast<RenderResources*>(this)->findMesh(h);
}
RenderResources::TextureSlot* RenderResources::findTexture(TextureHandle h) {
  if (!h.valid() || h.slot >= textures_.size()) return nullptr;
  TextureSlot& s = textures_[h.slot];
  return s.alive && s.generation == h.generation ? &s : nullptr;
}
const RenderResources::TextureSlot* RenderResources::findTexture(TextureHandle h) const {
  return const_cast<RenderResources*>(this)->findTexture(h);
}

MeshHandle RenderResources::createMesh(MeshData data) {
  uint32_t slot;
  // Takes the most recently freed slot first and grows the vector only when none is free.
  if (!freeMeshes_.empty()) {
    slot = freeMeshes_.back();
    freeMeshes_.pop_back();
  } else {
    slot = static_cast<uint32_t>(meshes_.size());
    meshes_.emplace_back();
  }
  MeshSlot& s = meshes_[slot];
  s.data = std::move(data);
  // A new slot starts at generation 0, so its first handle carries 1 and never looks like the
  // empty handle.
  s.generation += 1;
  s.alive = true;
  s.version = nextVersion_++;
  return {slot, s.generation};
}

bool RenderResources::setMesh(MeshHandle h, MeshData&& data) {
  MeshSlot* s = findMesh(h);
  if (!s) {
    log::warn("render", "setMesh on a destroyed or empty mesh handle");
    return false;
  }
  // Moved only after the handle check, so a failed call leaves the caller's data intact.
  s->data = std::move(data);
  s->version = nextVersion_++;
  return true;
}

bool RenderResources::setMesh(MeshHandle h, const MeshData& data) {
  MeshSlot* s = findMesh(h);
  if (!s) {
    log::warn("render", "setMesh on a destroyed or empty mesh handle");
    return false;
  }
  s->data = data;  // vector assignment keeps the storage
  s->version = nextVersion_++;
  return true;
}

// The pointer goes into the slot vector, so a later createMesh may invalidate it. Without
// markMeshChanged the version stays put and meshInfo keeps returning the old bounds.
MeshData* RenderResources::editMesh(MeshHandle h) {
  MeshSlot* s = findMesh(h);
  return s ? &s->data : nullptr;
}

void RenderResources::markMeshChanged(MeshHandle h) {
  if (MeshSlot* s = findMesh(h)) s->version = nextVersion_++;
}

const MeshData* RenderResources::mesh(MeshHandle h) const {
  const MeshSlot* s = findMesh(h);
  return s ? &s->data : nullptr;
}

// A second destroy finds no live slot and returns, which keeps a slot from entering the free list
// twice. The generation rises only when the slot is reused; until then the alive flag rejects old
// handles.
void RenderResources::destroyMesh(MeshHandle h) {
  MeshSlot* s = findMesh(h);
  if (!s) return;
  s->alive = false;
  s->data = MeshData{};
  s->version = nextVersion_++;
  freeMeshes_.push_back(h.slot);
}

// Recomputes only when the version has moved since the last call, so a bad mesh logs one error per
// version rather than one per frame. The static empty info lets a stale handle return a reference
// too.
const RenderResources::MeshInfo& RenderResources::meshInfo(MeshHandle h) const {
  static const MeshInfo kNone{};
  const MeshSlot* s = findMesh(h);
  if (!s) return kNone;
  if (s->infoVersion != s->version) {
    s->infoVersion = s->version;
    const std::string problem = s->data.validate();
    if (!problem.empty()) log::error("render", "mesh " + std::to_string(h.slot) + " not drawn: " + problem);
    // An empty mesh that passes validation is undrawable as well, but without an error line.
    s->info.drawable = problem.empty() && !s->data.empty();
    s->info.bounds = s->data.computeBounds();
    s->info.triangles = static_cast<uint32_t>(s->data.triangleCount());
  }
  return s->info;
}

TextureHandle RenderResources::createTexture(Texture texture) {
  uint32_t slot;
  if (!freeTextures_.empty()) {
    slot = freeTextures_.back();
    freeTextures_.pop_back();
  } else {
    slot = static_cast<uint32_t>(textures_.size());
    textures_.emplace_back();
  }
  TextureSlot& s = textures_[slot];
  s.data = std::move(texture);
  // An empty image becomes 1x1, so a live slot never starts without pixels; setTexture applies the
  // same rule.
  if (s.data.empty()) s.data = Texture(1, 1);
  s.generation += 1;
  s.alive = true;
  s.version = nextVersion_++;
  return {slot, s.generation};
}

bool RenderResources::setTexture(TextureHandle h, Texture texture) {
  TextureSlot* s = findTexture(h);
  if (!s) {
    log::warn("render", "setTexture on a destroyed or empty texture handle");
    return false;
  }
  s->data = texture.empty() ? Texture(1, 1) : std::move(texture);
  s->version = nextVersion_++;
  return true;
}

Texture* RenderResources::editTexture(TextureHandle h) {
  TextureSlot* s = findTexture(h);
  return s ? &s->data : nullptr;
}

void RenderResources::markTextureChanged(TextureHandle h) {
  if (TextureSlot* s = findTexture(h)) s->version = nextVersion_++;
}

const Texture* RenderResources::texture(TextureHandle h) const {
  const TextureSlot* s = findTexture(h);
  return s ? &s->data : nullptr;
}

// Follows destroyMesh: the pixels are released at once, and the slot waits on the free list for
// its next generation.
void RenderResources::destroyTexture(TextureHandle h) {
  TextureSlot* s = findTexture(h);
  if (!s) return;
  s->alive = false;
  s->data = Texture{};
  s->version = nextVersion_++;
  freeTextures_.push_back(h.slot);
}

// A free or out-of-range slot reports generation 0, which no live slot has, so a backend can tell
// that the resource is gone.
RenderResources::SlotState RenderResources::meshSlot(size_t slot) const {
  if (slot >= meshes_.size() || !meshes_[slot].alive) return {};
  return {meshes_[slot].generation, meshes_[slot].version};
}

RenderResources::SlotState RenderResources::textureSlot(size_t slot) const {
  if (slot >= textures_.size() || !textures_[slot].alive) return {};
  return {textures_[slot].generation, textures_[slot].version};
}

// Versions are handed out from 1 upwards, so 0 cannot be mistaken for a live texture's version.
uint64_t RenderResources::textureVersion(TextureHandle h) const {
  const TextureSlot* s = findTexture(h);
  return s ? s->version : 0;
}

// Each slot is either alive or on the free list exactly once: 5 slots with 2 freed gives 3.
size_t RenderResources::liveMeshCount() const {
  return meshes_.size() - freeMeshes_.size();
}

}  // namespace zuvo::render
