/*
 * Walks the registered render components once per frame and writes what they show into a reusable
 * frame description. Each kind is collected into a scratch list and then translated: mesh, sprite
 * and text renderers all go through addItem, while cameras, lights, particles and lines fill their
 * own lists. Cameras are handled before lights, because point lights are ranked by distance from
 * the main camera. Storage and mesh placements survive in the caller's GatheredFrame, so results
 * from one frame speed up the next.
 */
#include "platform/render/frame_gather.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "platform/render/camera_component.h"
#include "platform/render/light_component.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_uploads.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/render_log.h"
#include "platform/render/render_registry.h"
#include "platform/render/scene_environment.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/render/texture_library.h"
#include "platform/render/transform_matrix.h"

namespace zuvo {
namespace {

// Matches the number of point lights a frame description uses; lights() picks which ones get in.
constexpr size_t kMaxPointLights = 8;

// Transparent and Additive surfaces are unlit; only Lit and TransparentLit take light. Each case
// replaces the whole material, so texture, offset, scale and fog have to be set after the switch.
render::Material toRenderMaterial(const Material& m, TextureLibrary& textures) {
  using render::Blend;
  using render::Shading;
  render::Material out;
  switch (m.surface) {
    case SurfaceType::Lit: out = render::Material::make(Shading::Lit, Blend::Opaque, m.color); break;
    case SurfaceType::Unlit: out = render::Material::make(Shading::Unlit, Blend::Opaque, m.color); break;
    case SurfaceType::Transparent: out = render::Material::make(Shading::Unlit, Blend::Transparent, m.color); break;
    case SurfaceType::TransparentLit: out = render::Material::make(Shading::Lit, Blend::Transparent, m.color); break;
    case SurfaceType::Additive: out = render::Material::make(Shading::Unlit, Blend::Additive, m.color); break;
  }
  out.mainTexture = textures.find(m.texture);
  out.textureOffset = m.textureOffset;
  out.textureScale = m.textureScale;
  out.fog = m.fog;
  return out;
}

// An unfogged, unlit, alpha-blended card (sprites and text).
render::Material cardMaterial(render::TextureHandle texture, Color color) {
  render::Material m = render::Material::textured(texture, color);
  m.fog = false;
  return m;
}

// The null pointer is static so that the returned reference outlives the call. addItem sees it as
// no mesh and lists the renderer as undrawn.
const MeshAssetPtr& noMesh() {
  static const MeshAssetPtr none;
  return none;
}

// Lives for one gatherFrame call and holds references into its inputs and output. What must last
// between frames belongs in scratch_, not in a member here; mainPosition_ is set by cameras() and
// read by lights().
class Gatherer {
 public:
  Gatherer(const GatherInputs& in, GatheredFrame& out)
      : in_(in), out_(out), frame_(out.description), scratch_(out.scratch) {}

  void run() {
    // Cleared field by field: the lists keep their storage for the next frame.
    frame_.cameras.clear();
    frame_.items.clear();
    frame_.sun = render::DirectionalLight{};
    frame_.pointLights.clear();
    frame_.ambient = render::FrameDescription{}.ambient;
    // The line strips are not cleared with the other lists: lines() overwrites them in place and
    // trims the rest, which keeps each strip's point storage.
    frame_.particles.clear();
    frame_.debugLines.clear();
    frame_.debugLayer = 0;
    frame_.shadowCamera = -1;
    out_.owners.clear();
    out_.undrawn.clear();
    // Only the count goes back to zero. The stores themselves stay, and particles() refills them
    // from the first.
    out_.particleStores = 0;
    environment();
    cameras();
    lights();
    meshRenderers();
    sprites();
    texts();
    particles();
    lines();
  }

 private:
  void environment() {
    const SceneEnvironment& env = in_.environment;
    frame_.ambient = env.ambient;
    frame_.fog = env.fog;
    frame_.sky = env.sky;
    // Textures are looked up only for the sky mode in use. This must follow the copy of env.sky,
    // which would otherwise overwrite the handles.
    if (env.sky.mode == render::SkyMode::Cube)
      for (size_t i = 0; i < 6; ++i) frame_.sky.cubeFaces[i] = in_.textures.find(env.cubeFaces[i]);
    if (env.sky.mode == render::SkyMode::Panorama) frame_.sky.panorama = in_.textures.find(env.panorama);
  }

  void cameras() {
    in_.registry.cameras.collect(in_.engine, scratch_.cameras);
    const Camera* main = Camera::main();
    for (const Camera* c : scratch_.cameras) {
      // Taken before the push, so the size is the index the main camera is about to get. If the
      // main camera is not among the collected ones, shadowCamera stays -1 and the choice is left
      // to the default rule.
      if (c == main) frame_.shadowCamera = static_cast<int>(frame_.cameras.size());
      frame_.cameras.push_back(c->description());
    }
    // Without a main camera the point lights are ranked from the world origin.
    mainPosition_ = main ? main->transform().position() : Vec3{};
  }

  // The first directional light collected becomes the sun. Point lights are gathered with their
  // squared distance to the main camera, which orders them just as the true distance would without
  // a square root.
  void lights() {
    std::vector<Light*>& list = scratch_.lights;
    in_.registry.lights.collect(in_.engine, list);
    const Light* sun = nullptr;
    std::vector<std::pair<float, render::PointLight>>& points = scratch_.points;
    points.clear();
    for (const Light* l : list) {
      if (l->type == LightType::Directional) {
        if (!sun) {
          sun = l;
          continue;
        }
        render::warnOnce("second-sun", "more than one directional light; '" + l->gameObject().name() + "' is ignored");
        continue;
      }
      render::PointLight p;
      p.position = l->transform().position();
      p.color = l->color;
      // The order of the arguments matters for NaN: std::max returns its first argument when the
      // comparison is false, so NaN becomes 0 as negative values do.
      p.intensity = std::max(0.0f, l->intensity);  // bad values were reported at load
      p.range = l->range;
      points.emplace_back((p.position - mainPosition_).sqrMagnitude(), p);
    }
    // A light component wins over the environment's sun, and with neither the sun is switched off
    // explicitly, because a default DirectionalLight is enabled.
    if (sun) {
      frame_.sun.enabled = true;
      frame_.sun.direction = sun->transform().forward();
      frame_.sun.color = sun->color;
      frame_.sun.intensity = sun->intensity;
      frame_.sun.shadows = sun->shadows;
      frame_.sun.shadowStrength = sun->shadowStrength;
    } else if (in_.environment.sun) {
      frame_.sun = *in_.environment.sun;
      frame_.sun.enabled = true;
    } else {
      frame_.sun.enabled = false;
    }
    // The nearest to the main camera light the frame; ties keep creation order.
    // (An insertion sort: stable without a buffer, and there are few lights.)
    for (size_t i = 1; i < points.size(); ++i)
      for (size_t j = i; j > 0 && points[j].first < points[j - 1].first; --j) std::swap(points[j], points[j - 1]);
    // With ten point lights the two farthest are dropped; with three, all are kept.
    for (size_t i = 0; i < points.size() && i < kMaxPointLights; ++i) frame_.pointLights.push_back(points[i].second);
  }

  // Adds either one draw item or one undrawn entry for a renderer. items and owners grow together,
  // so owners[i] is the renderer behind items[i], and visibility results can be led back to it.
  // Without a cache entry the matrix is computed afresh and worldBounds stays empty, which leaves
  // the box to be derived from the mesh.
  void addItem(const Renderer& owner, const MeshAssetPtr& mesh, const render::Material& material, bool cast,
               bool receive, CachedPlacement* cached = nullptr) {
    if (!mesh || mesh->data.empty()) {
      out_.undrawn.push_back(owner.slot());
      return;
    }
    render::DrawItem& item = frame_.items.emplace_back();  // filled in place: one write per item
    // The same asset at the same version keeps its upload: no lookup.
    const bool sameMesh = cached && cached->meshId == mesh->id && cached->meshVersion == mesh->version && cached->mesh.valid();
    item.mesh = sameMesh ? cached->mesh : in_.meshes.handleFor(mesh);
    if (cached) {
      placeFromCache(owner, *mesh, item, *cached);
    } else {
      item.world = localToWorldMatrix(owner.transform());
    }
    item.material = material;
    item.layer = owner.gameObject().layer();
    item.castShadows = cast;
    item.receiveShadows = receive;
    out_.owners.push_back(owner.slot());
  }

  // The renderer's world matrix and box, remade only when its object (or one
  // above it) moved or its mesh changed.
  void placeFromCache(const Renderer& owner, const MeshAsset& mesh, render::DrawItem& item, CachedPlacement& c) {
    // Read before the matrix is made, so the stored stamp never claims a change later than the
    // ones the matrix could have seen.
    const uint64_t now = Transform::changeCount();
    // A stamp equal to seenAt is already in the cached matrix: with seenAt 40, a hierarchy change
    // of 40 keeps it and 45 remakes it.
    if (owner.transform().hierarchyChange() > c.seenAt) {
      c.world = localToWorldMatrix(owner.transform());
      c.seenAt = now;
      // The box is derived from the matrix, so a new matrix must force a new box even for the same
      // mesh.
      c.hasBounds = false;
    }
    // The handle is compared as well as id and version, since the same asset may come back under a
    // different upload.
    if (!c.hasBounds || c.meshId != mesh.id || c.meshVersion != mesh.version || !(c.mesh == item.mesh)) {
      const render::RenderResources::MeshInfo& info = in_.meshes.resources().meshInfo(item.mesh);
      c.bounds = transformBounds(info.bounds, c.world);
      c.meshId = mesh.id;
      c.meshVersion = mesh.version;
      c.mesh = item.mesh;
      // A mesh that is not drawable leaves this false, so no world box is given and the mesh
      // information is asked for again next frame.
      c.hasBounds = info.drawable;
    }
    item.world = c.world;
    if (c.hasBounds) item.worldBounds = c.bounds;
  }

  // Entries are found by slot index but belong to a full SlotId, so a renderer that takes over a
  // slot starts with an empty entry instead of its predecessor's matrix. The reference holds only
  // until the next call, which may resize the vector.
  CachedPlacement& placementOf(const MeshRenderer& r) {
    std::vector<CachedPlacement>& all = scratch_.placements;
    const SlotId id = r.slot();
    if (id.index >= all.size()) all.resize(id.index + 1);
    CachedPlacement& c = all[id.index];
    if (!(c.renderer == id)) {  // a new renderer in this slot
      c = CachedPlacement{};
      c.renderer = id;
    }
    return c;
  }

  // Tries the remembered filter first and searches the object again when it no longer resolves or
  // is doomed. The cast relies on c.filter being stored only from a MeshFilter, as below.
  const MeshFilter* filterOf(const MeshRenderer& r, CachedPlacement& c) {
    if (Component* known = in_.engine.resolveComponent(c.filter); known && !known->isDoomed())
      return static_cast<const MeshFilter*>(known);
    const MeshFilter* filter = r.getComponent<MeshFilter>();
    c.filter = filter ? filter->slot() : SlotId{};
    return filter;
  }

  void meshRenderers() {
    std::vector<MeshRenderer*>& list = scratch_.meshRenderers;
    in_.registry.meshRenderers.collect(in_.engine, list);
    for (MeshRenderer* r : list) {
      CachedPlacement& cached = placementOf(*r);
      const MeshFilter* filter = filterOf(*r, cached);
      addItem(*r, filter ? filter->meshAssetRef() : noMesh(), toRenderMaterial(*r->sharedMaterial(), in_.textures),
              r->castShadows, r->receiveShadows, &cached);
    }
  }

  // Sprites pass no cache entry, so their matrix is made each frame, and they neither cast nor
  // receive shadows.
  void sprites() {
    std::vector<SpriteRenderer*>& list = scratch_.sprites;
    in_.registry.sprites.collect(in_.engine, list);
    for (SpriteRenderer* s : list)
      addItem(*s, spriteMesh(s->size, s->pivot), cardMaterial(in_.textures.find(s->texture), s->color), false,
              false);
  }

  void texts() {
    std::vector<TextMesh*>& list = scratch_.texts;
    in_.registry.texts.collect(in_.engine, list);
    for (TextMesh* t : list) {
      // A text without a mesh gets an empty texture handle instead of the font atlas; addItem then
      // lists it as undrawn.
      const MeshAssetPtr mesh = t->layoutMesh();
      addItem(*t, mesh, cardMaterial(mesh ? in_.textures.fontAtlas() : render::TextureHandle{}, t->color), false,
              false);
    }
  }

  void particles() {
    std::vector<ParticleSystem*>& list = scratch_.particleSystems;
    in_.registry.particles.collect(in_.engine, list);
    std::vector<render::ParticleBatch>& batches = frame_.particles;
    for (ParticleSystem* p : list) {
      // Runs before the empty check, so a system with nothing to show yet still advances in time.
      p->simulate(in_.dt);
      const auto billboards = p->system().billboards();
      if (billboards.empty()) continue;
      // Stores are reused from frame to frame, keeping their storage.
      if (out_.particleStores == out_.particles.size()) out_.particles.emplace_back();
      // The particles are copied, so the batch does not depend on the component's own storage
      // after this point.
      out_.particles[out_.particleStores++].assign(billboards.begin(), billboards.end());
      render::ParticleBatch b;
      b.material = p->blend == ParticleBlend::Additive ? render::Material::additive(Color::white())
                                                       : render::Material::transparent(Color::white());
      b.material.mainTexture = in_.textures.find(p->texture);
      b.layer = p->gameObject().layer();
      // One batch is pushed for each store filled, and skipped systems take neither, so batch i
      // belongs to store i in the loop below.
      batches.push_back(b);
    }
    // The stores are complete now, so the spans stay valid.
    for (size_t i = 0; i < batches.size(); ++i) batches[i].particles = out_.particles[i];
  }

  void lines() {
    std::vector<LineRenderer*>& list = scratch_.lines;
    in_.registry.lines.collect(in_.engine, list);
    size_t used = 0;
    for (const LineRenderer* l : list) {
      // A ribbon needs at least two points. Skipped lines do not use up a strip.
      if (l->positions.size() < 2) continue;
      // Strips are reused from frame to frame, keeping their point storage.
      if (used == frame_.lines.size()) frame_.lines.emplace_back();
      // A reused strip still holds last frame's values, so each of its fields has to be written
      // here; a field added to LineStrip needs a line below too.
      render::LineStrip& s = frame_.lines[used++];
      l->worldPositions(s.points);
      s.startWidth = l->startWidth;
      s.endWidth = l->endWidth;
      s.startColor = l->startColor;
      s.endColor = l->endColor;
      switch (l->blend) {
        case LineBlend::Opaque: s.material = render::Material::unlit(); break;
        case LineBlend::Transparent: s.material = render::Material::transparent(Color::white()); break;
        case LineBlend::Additive: s.material = render::Material::additive(Color::white()); break;
      }
      s.material.mainTexture = in_.textures.find(l->texture);
      s.layer = l->gameObject().layer();
    }
    // Drops strips left over from a frame with more lines: five strips before and three used now
    // leaves three.
    frame_.lines.resize(used);
  }

  const GatherInputs& in_;
  GatheredFrame& out_;
  render::FrameDescription& frame_;
  GatheredFrame::Scratch& scratch_;
  Vec3 mainPosition_;
};

}  // namespace

// Pass the same GatheredFrame every frame to benefit from the cached placements and storage; a
// fresh one works but starts with empty caches.
void gatherFrame(const GatherInputs& in, GatheredFrame& out) { Gatherer(in, out).run(); }

}  // namespace zuvo
