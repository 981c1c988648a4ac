/*
 * Collects the scene's render components into one frame description, replacing whatever the output
 * held before. Each kind of component has its own step: it gets a list from the registry, converts
 * the components to plain render values and resolves textures and meshes to handles. Cameras come
 * before lights because point lights are ranked by distance to the main camera. Mesh, sprite and
 * text renderers share one path that keeps draw items and their owners in step, while particle
 * batches point into storage kept beside the description.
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

constexpr size_t kMaxPointLights = 8;

// Reduces a surface type to a shading and blend pair: TransparentLit, for instance, becomes Lit
// shading with Transparent blending.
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
  // These fields must follow the switch, since each case replaces the whole material.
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

// Holds references to the caller's input and output, so it must not outlive them; gatherFrame uses
// it as a temporary for a single run.
class Gatherer {
 public:
  Gatherer(const GatherInputs& in, GatheredFrame& out) : in_(in), out_(out), frame_(out.description) {}

  void run() {
    // The old description goes first, and with it the spans into the particle stores that are
    // cleared below.
    frame_ = render::FrameDescription{};
    out_.owners.clear();
    out_.undrawn.clear();
    out_.particles.clear();
    // The order matters for cameras() and lights(): the first sets mainPosition_, which the second
    // reads.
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
    // The handles are looked up only in cube mode; otherwise the faces stay as copied from the
    // environment's sky.
    if (env.sky.mode == render::SkyMode::Cube)
      for (size_t i = 0; i < 6; ++i) frame_.sky.cubeFaces[i] = in_.textures.find(env.cubeFaces[i]);
  }

  void cameras() {
    in_.registry.cameras.collect(in_.engine, cameraList_);
    const Camera* main = Camera::main();
    for (const Camera* c : cameraList_) {
      // The size before the push is the index this camera is about to get. If the main camera is
      // not in the list, shadowCamera keeps its default of -1 and the choice is left to the
      // renderer.
      if (c == main) frame_.shadowCamera = static_cast<int>(frame_.cameras.size());
      frame_.cameras.push_back(c->description());
    }
    // Without a main camera, distances to point lights are measured from the world origin.
    mainPosition_ = main ? main->transform().position() : Vec3{};
  }

  void lights() {
    std::vector<Light*> list;
    in_.registry.lights.collect(in_.engine, list);
    const Light* sun = nullptr;
    std::vector<std::pair<float, render::PointLight>> points;
    for (const Light* l : list) {
      if (l->type == LightType::Directional) {
        // The first directional light in the collected order becomes the sun; later ones only
        // cause a warning.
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
      // The argument order matters: with 0 first, NaN compares false and the result is 0, just as
      // for a negative intensity.
      p.intensity = std::max(0.0f, l->intensity);  // bad values were reported at load
      p.range = l->range;
      // Squared distance sorts the same way as distance and saves the root: lights 3 m and 5 m
      // away get keys 9 and 25.
      points.emplace_back((p.position - mainPosition_).sqrMagnitude(), p);
    }
    if (sun) {
      frame_.sun.enabled = true;
      frame_.sun.direction = sun->transform().forward();
      frame_.sun.color = sun->color;
      frame_.sun.intensity = sun->intensity;
      frame_.sun.shadows = sun->shadows;
      frame_.sun.shadowStrength = sun->shadowStrength;
    } else if (in_.environment.sun) {
      // The environment's sun is only a substitute for a missing light component, and it is
      // switched on whatever its own enabled flag says.
      frame_.sun = *in_.environment.sun;
      frame_.sun.enabled = true;
    } else {
      frame_.sun.enabled = false;
    }
    // The nearest to the main camera light the frame; ties keep creation order.
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // With ten point lights, the two farthest from the main camera are dropped here.
    for (size_t i = 0; i < points.size() && i < kMaxPointLights; ++i) frame_.pointLights.push_back(points[i].second);
  }

  void addItem(const Renderer& owner, const MeshAssetPtr& mesh, const render::Material& material, bool cast,
               bool receive) {
    // A renderer without geometry is recorded in undrawn and adds no item, so it takes up no draw
    // index.
    if (!mesh || mesh->data.empty()) {
      out_.undrawn.push_back(owner.slot());
      return;
    }
    render::DrawItem item;
    item.mesh = in_.meshes.handleFor(mesh);
    item.world = localToWorldMatrix(owner.transform());
    item.material = material;
    item.layer = owner.gameObject().layer();
    item.castShadows = cast;
    item.receiveShadows = receive;
    frame_.items.push_back(item);
    // Pushed together with the item, so owners[i] is the renderer behind items[i]; visibility
    // results are matched by that index.
    out_.owners.push_back(owner.slot());
  }

  void meshRenderers() {
    std::vector<MeshRenderer*> list;
    in_.registry.meshRenderers.collect(in_.engine, list);
    for (MeshRenderer* r : list) {
      const MeshFilter* filter = r->getComponent<MeshFilter>();
      // A missing filter is passed on as a null mesh rather than skipped, so that addItem still
      // lists the renderer as undrawn.
      addItem(*r, filter ? filter->meshAsset() : nullptr, toRenderMaterial(*r->sharedMaterial(), in_.textures),
              r->castShadows, r->receiveShadows);
    }
  }

  void sprites() {
    std::vector<SpriteRenderer*> list;
    in_.registry.sprites.collect(in_.engine, list);
    for (SpriteRenderer* s : list)
      addItem(*s, spriteMesh(s->size, s->pivot), cardMaterial(in_.textures.find(s->texture), s->color), false, false);
  }

  void texts() {
    std::vector<TextMesh*> list;
    in_.registry.texts.collect(in_.engine, list);
    for (TextMesh* t : list) {
      // The layout comes first because the font atlas handle is requested only when there is a
      // mesh to texture.
      const MeshAssetPtr mesh = t->layoutMesh();
      addItem(*t, mesh, cardMaterial(mesh ? in_.textures.fontAtlas() : render::TextureHandle{}, t->color), false, false);
    }
  }

  void particles() {
    std::vector<ParticleSystem*> list;
    in_.registry.particles.collect(in_.engine, list);
    std::vector<render::ParticleBatch> batches;
    for (ParticleSystem* p : list) {
      // Runs before the empty check, so a system with no particles at the moment still advances in
      // time.
      p->simulate(in_.dt);
      const auto billboards = p->system().billboards();
      if (billboards.empty()) continue;
      // Store and batch are both added only for non-empty systems, so they share an index. The
      // batch's span is left unset until the outer vector has stopped growing.
      out_.particles.emplace_back(billboards.begin(), billboards.end());
      render::ParticleBatch b;
      b.material = p->blend == ParticleBlend::Additive ? render::Material::additive(Color::white())
                                                       : render::Material::transparent(Color::white());
      b.material.mainTexture = in_.textures.find(p->texture);
      b.layer = p->gameObject().layer();
      batches.push_back(b);
    }
    // The stores are complete now, so the spans stay valid.
    for (size_t i = 0; i < batches.size(); ++i) batches[i].particles = out_.particles[i];
    // The spans point into out_.particles, so that storage must stay alive and unchanged until the
    // frame is rendered; a copied GatheredFrame would still point into the original.
    frame_.particles = std::move(batches);
  }

  void lines() {
    std::vector<LineRenderer*> list;
    in_.registry.lines.collect(in_.engine, list);
    for (const LineRenderer* l : list) {
      // A line needs two points to have a direction; shorter ones are left out and, unlike mesh
      // renderers, not noted in undrawn.
      if (l->positions.size() < 2) continue;
      render::LineStrip s;
      s.points = l->worldPositions();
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
      frame_.lines.push_back(std::move(s));
    }
  }

  const GatherInputs& in_;
  GatheredFrame& out_;
  render::FrameDescription& frame_;
  std::vector<Camera*> cameraList_;
  Vec3 mainPosition_;
};

}  // namespace

void gatherFrame(const GatherInputs& in, GatheredFrame& out) { Gatherer(in, out).run(); }

}  // namespace zuvo
