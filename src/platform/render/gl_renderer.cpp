/*
 * Draws a planned frame with OpenGL: it brings the GPU copies of meshes and textures up to date,
 * makes the plan, then renders the shadow map, each camera pass and the final copy to the window.
 * The shadow map and each pass refill one shared instance buffer before their first draw, and
 * particles, ribbons and debug lines take turns in one scratch mesh. The drawing functions rely on
 * GL state left by the steps before them, so their order matters. Counters rise as draws are
 * issued. The context made current in create has to stay current for later calls.
 */
#include "platform/render/gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/camera_facing_geometry.h"
#include "platform/render/frame_plan.h"
#include "platform/render/gl_mesh_cache.h"
#include "platform/render/gl_render_target.h"
#include "platform/render/gl_shader_program.h"
#include "platform/render/gl_shader_sources.h"
#include "platform/render/gl_shadow_map.h"
#include "platform/render/gl_sky.h"
#include "platform/render/gl_texture_cache.h"
#include "platform/render/render_log.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"

namespace zuvo::render {

// The window and the resources are held by reference, so both must outlive the renderer.
struct GlRenderer::Impl {
  Window& window;
  const RenderResources& resources;
  RenderSettings settings;
  RenderSize size;
  GlMeshCache meshes;
  GlTextureCache textures;
  GlRenderTarget target;
  GlShadowMap shadowMap;
  GlSky sky;
  GlShaderProgram surface, shadowDepth;
  unsigned int instanceBuffer = 0;
  std::vector<float> instances;
  FrameStats drawn;  // counted as the draws are issued
  MeshData scratch;

  Impl(Window& w, const RenderResources& r, const RenderSettings& s) : window(w), resources(r), settings(s) {}
  ~Impl() {
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
  }

  // Appends one instance (world matrix + parameters); returns its byte offset.
  size_t addInstance(const Matrix4& world, bool receiveShadows) {
    // An instance is 20 floats, 80 bytes, so the third one starts at byte 160. Callers keep this
    // offset to point the vertex attributes at their first instance.
    const size_t offset = instances.size() * sizeof(float);
    instances.insert(instances.end(), world.m.begin(), world.m.end());
    instances.insert(instances.end(), {receiveShadows ? 1.0f : 0.0f, 0, 0, 0});
    return offset;
  }
  void uploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Replaces the whole buffer, so offsets handed out for an earlier list no longer apply. All
    // instances of a pass must therefore be added before this call.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                 instances.empty() ? nullptr : instances.data(), GL_STREAM_DRAW);
  }

  void drawMesh(const GlMeshCache::GpuMesh& m, size_t instanceOffset, int count, GLenum mode = GL_TRIANGLES) {
    glBindVertexArray(m.vao);
    // OpenGL 3.3 has no draw call with a base instance, so the attribute pointers are moved to the
    // batch's first instance instead. They belong to the bound vertex array, which is why that is
    // bound first.
    GlMeshCache::pointInstanceAttributes(instanceBuffer, instanceOffset);
    glDrawElementsInstanced(mode, m.indexCount, GL_UNSIGNED_INT, nullptr, count);
    drawn.drawCalls += 1;
    // A mesh of 36 indices drawn 5 times adds 12 * 5 = 60 triangles. Line draws count as a call
    // only.
    if (mode == GL_TRIANGLES) drawn.triangles += m.indexCount / 3 * count;
  }

  // Needs the surface program in use, because glUniform4f writes to the current program. It also
  // leaves blending and depth writes set for this material until the next call or the end of the
  // pass.
  void applyMaterial(const Material& mat) {
    surface.set("uColor", mat.color);
    surface.set("uLit", mat.shading == Shading::Lit ? 1 : 0);
    surface.set("uBlend", static_cast<int>(mat.blend));
    surface.set("uFogOn", mat.fog ? 1 : 0);
    // Packed as scale in xy and offset in zw.
    glUniform4f(surface.location("uUvTransform"), mat.textureScale.x, mat.textureScale.y, mat.textureOffset.x,
                mat.textureOffset.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures.get(mat.mainTexture));
    switch (mat.blend) {
      case Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
      case Blend::Transparent:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that blending over an opaque pixel leaves it opaque: source
        // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against depth but do not write it, so they cannot hide
        // something blended that is drawn after them.
        glDepthMask(GL_FALSE);
        break;
      case Blend::Additive:
        glEnable(GL_BLEND);
        // Colours add up unweighted by alpha, and the alpha already in the target is kept.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
  }

  // Sets what all cameras of a frame share, once before the passes; the view matrix and camera
  // position are set in drawPass.
  void setFrameUniforms(const FrameDescription& f, const FramePlan& plan, bool shadowOn) {
    surface.use();
    surface.setRgb("uAmbient", f.ambient);
    const DirectionalLight& sun = f.sun;
    Vec3 dir = sun.direction;
    const float len = dir.magnitude();
    // A zero, tiny or non-finite direction cannot be normalised, so the light then shines straight
    // down.
    dir = len > 1e-6f && std::isfinite(len) ? dir / len : Vec3::down();
    surface.set("uSunDirection", dir);
    // A disabled sun, or one with negative intensity, becomes black rather than taking light away.
    const float k = sun.enabled ? std::max(0.0f, sun.intensity) : 0.0f;
    surface.setRgb("uSunColor", Color(sun.color.r * k, sun.color.g * k, sun.color.b * k));

    if (f.pointLights.size() > static_cast<size_t>(glsl::kMaxPointLights))
      warnOnce("point-lights", "more than 8 point lights; the first 8 are used");
    float posRange[4 * glsl::kMaxPointLights] = {};
    float colors[3 * glsl::kMaxPointLights] = {};
    int count = 0;
    for (const PointLight& p : f.pointLights) {
      if (count == glsl::kMaxPointLights) break;
      // Also skips a NaN range. A skipped light takes no slot, so with ranges 5, 0 and 3 the third
      // light lands in slot 1.
      if (!(p.range > 0)) continue;
      posRange[count * 4 + 0] = p.position.x;
      posRange[count * 4 + 1] = p.position.y;
      posRange[count * 4 + 2] = p.position.z;
      posRange[count * 4 + 3] = p.range;
      colors[count * 3 + 0] = p.color.r * p.intensity;
      colors[count * 3 + 1] = p.color.g * p.intensity;
      colors[count * 3 + 2] = p.color.b * p.intensity;
      ++count;
    }
    surface.set("uPointCount", count);
    surface.setArray4("uPointPosRange", posRange, glsl::kMaxPointLights);
    surface.setArray3("uPointColor", colors, glsl::kMaxPointLights);

    surface.set("uShadowOn", shadowOn ? 1 : 0);
    // With shadows off these uniforms keep their old values, and only the flag above changes.
    if (shadowOn) {
      surface.setMatrix("uShadowMatrix", plan.shadow.projection.viewProjection.m.data());
      surface.set("uShadowStrength", std::clamp(sun.shadowStrength, 0.0f, 1.0f));
      surface.set("uShadowNormalOffset", plan.shadow.projection.texelSize * 1.5f);
      // Size of one shadow map texel in texture coordinates: 1/2048 for a map of 2048.
      const float t = 1.0f / static_cast<float>(shadowMap.size());
      surface.set("uShadowTexel", Vec2{t, t});
    }
    // Unit 1 is where create pointed uShadowMap. Unit 0 is made active again afterwards, as the
    // material texture lives there.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.texture());
    glActiveTexture(GL_TEXTURE0);

    const Fog& fog = f.fog;
    surface.set("uFogMode", static_cast<int>(fog.mode));
    surface.setRgb("uFogColor", fog.color);
    float start = fog.start, end = fog.end;
    if (fog.mode == FogMode::Linear && !(end > start)) {
      // An end at or before the start would give a zero or negative fog range; start 10 with end 5
      // becomes 10 to 11.
      warnOnce("fog-range", "linear fog needs end beyond start; using start + 1");
      end = start + 1;
    }
    surface.set("uFogParams", Vec3{std::max(0.0f, fog.density), start, end});
  }

  void drawShadowMap(const FrameDescription& f, const FramePlan& plan) {
    instances.clear();
    std::vector<size_t> offsets;
    for (const DrawBatch& b : plan.shadow.casters) {
      // Taken before the batch's instances are added, so it marks the first of them. Batches of 3
      // and 2 items get offsets 0 and 240.
      offsets.push_back(instances.size() * sizeof(float));
      for (uint32_t i : b.items) addInstance(f.items[i].world, false);
    }
    uploadInstances();
    shadowMap.beginRendering();
    shadowDepth.use();
    shadowDepth.setMatrix("uLightViewProjection", plan.shadow.projection.viewProjection.m.data());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // open low-poly shapes cast from both sides
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 4.0f);
    for (size_t b = 0; b < plan.shadow.casters.size(); ++b) {
      const DrawBatch& batch = plan.shadow.casters[b];
      if (const GlMeshCache::GpuMesh* m = meshes.find(batch.mesh)) {
        drawMesh(*m, offsets[b], static_cast<int>(batch.items.size()));
        drawn.shadowDrawCalls += 1;
        drawn.shadowTriangles += m->indexCount / 3 * static_cast<int>(batch.items.size());
      }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // Draws whatever the caller has put in `scratch`, whose vertices are already in world space;
  // hence the identity instance. The surface program must be in use and the pass's instances
  // uploaded.
  void drawStream(const Material& mat, GLenum mode, size_t identityOffset) {
    if (scratch.indices.empty()) return;
    meshes.uploadStream(scratch);
    applyMaterial(mat);
    drawMesh(meshes.stream(), identityOffset, 1, mode);
  }

  void drawPass(const FrameDescription& f, const CameraPass& pass) {
    const CameraDesc& cam = f.cameras[pass.cameraIndex];
    const PixelRect& vp = pass.view.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // glClear ignores the viewport but obeys the scissor box, so this keeps one camera's clear out
    // of another's area.
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
    // The write masks apply to glClear too; with depth writes off the depth buffer would not be
    // cleared.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (cam.clear) {
      case ClearMode::Sky:
        // Colour is left alone because the sky covers the viewport. The sky does not go through
        // drawMesh, so it is counted here.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        sky.draw(pass.view, f.sky, f.sky.mode == SkyMode::Cube ? textures.cube(f.sky.cubeFaces, resources) : 0u,
                 f.sky.mode == SkyMode::Panorama && f.sky.panorama.valid() ? textures.get(f.sky.panorama) : 0u);
        drawn.drawCalls += 1;
        drawn.triangles += 1;
        break;
      case ClearMode::SolidColor:
        glClearColor(cam.background.r, cam.background.g, cam.background.b, cam.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
      // Keeps the colours of earlier cameras but forgets their depth, so this camera draws over
      // them.
      case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
      case ClearMode::Nothing: break;
    }

    // Every instance this pass draws, uploaded once.
    instances.clear();
    std::vector<size_t> batchOffsets, itemOffsets;
    for (const DrawBatch& b : pass.opaque) {
      batchOffsets.push_back(instances.size() * sizeof(float));
      for (uint32_t i : b.items) addInstance(f.items[i].world, f.items[i].receiveShadows);
    }
    for (uint32_t i : pass.transparent) itemOffsets.push_back(addInstance(f.items[i].world, f.items[i].receiveShadows));
    // One extra instance at the end serves all the stream draws of this pass.
    const size_t identity = addInstance(Matrix4::identity(), false);
    uploadInstances();

    // Drawing the sky may have changed the current program, so the surface program is selected
    // again before its uniforms are set.
    surface.use();
    surface.setMatrix("uViewProjection", pass.view.viewProjection.m.data());
    surface.set("uCameraPos", pass.view.position);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    for (size_t b = 0; b < pass.opaque.size(); ++b) {
      const DrawBatch& batch = pass.opaque[b];
      const GlMeshCache::GpuMesh* m = meshes.find(batch.mesh);
      // A batch without a GPU mesh is skipped and not counted, so the drawn totals can be lower
      // than the plan's.
      if (!m) continue;
      // The items of a batch share one material, so the first one speaks for all.
      applyMaterial(f.items[batch.items.front()].material);
      // Clockwise is the normal front face. A mirroring transform reverses the winding, and
      // without the switch back-face culling would remove the visible side.
      glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
      drawMesh(*m, batchOffsets[b], static_cast<int>(batch.items.size()));
    }
    // Drawn one at a time in the plan's far-to-near order, since the blended result depends on it;
    // grouping by mesh would break that order.
    for (size_t t = 0; t < pass.transparent.size(); ++t) {
      const DrawItem& it = f.items[pass.transparent[t]];
      const GlMeshCache::GpuMesh* m = meshes.find(it.mesh);
      if (!m) continue;
      applyMaterial(it.material);
      glFrontFace(determinant3x3(it.world) < 0 ? GL_CCW : GL_CW);
      drawMesh(*m, itemOffsets[t], 1);
    }
    glFrontFace(GL_CW);

    // Camera-facing effects: both sides drawn, no depth writes.
    glDisable(GL_CULL_FACE);
    for (uint32_t p : pass.particleBatches) {
      scratch.clear();
      appendParticleQuads(f.particles[p].particles, pass.view, scratch);
      drawStream(f.particles[p].material, GL_TRIANGLES, identity);
    }
    for (uint32_t l : pass.lineStrips) {
      scratch.clear();
      appendLineRibbon(f.lines[l], pass.view, scratch);
      drawStream(f.lines[l].material, GL_TRIANGLES, identity);
    }
    if (pass.debugLines) {
      scratch.clear();
      for (const DebugLine& d : f.debugLines) {
        // Each line adds two vertices of its own, so the first uses indices 0 and 1, the second 2
        // and 3.
        const uint32_t base = static_cast<uint32_t>(scratch.positions.size());
        scratch.positions.insert(scratch.positions.end(), {d.from, d.to});
        scratch.colors.insert(scratch.colors.end(), {d.color, d.color});
        scratch.indices.insert(scratch.indices.end(), {base, base + 1});
      }
      Material m = Material::unlit();
      m.fog = false;
      // Without the depth test the lines show through geometry in front of them. It is switched on
      // again right after the draw.
      if (f.debugLinesOnTop) glDisable(GL_DEPTH_TEST);
      drawStream(m, GL_LINES, identity);
      if (f.debugLinesOnTop) glEnable(GL_DEPTH_TEST);
    }
    glEnable(GL_CULL_FACE);
    // The last material may have turned depth writes off, which would also block a later depth
    // clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
};

// Both are defined here, below Impl, because destroying the owning pointer needs the complete
// type.
GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

// Returns null if the context is older than OpenGL 3.3 or a shader or the sky cannot be set up.
std::unique_ptr<GlRenderer> GlRenderer::create(Window& window, const RenderResources& resources,
                                               const RenderSettings& settings) {
  window.makeCurrent();
  if (epoxy_gl_version() < 33) {
    log::error("render", "the GL renderer needs OpenGL 3.3");
    return nullptr;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // texture rows are tightly packed
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  r->impl_ = std::make_unique<Impl>(window, resources, sanitizeSettings(settings));
  Impl& im = *r->impl_;
  if (!im.surface.build("surface", glsl::kSurfaceVertex, glsl::kSurfaceFragment) ||
      !im.shadowDepth.build("shadow", glsl::kShadowVertex, glsl::kShadowFragment) || !im.sky.init())
    return nullptr;
  im.surface.use();
  // Sampler uniforms hold texture unit numbers: materials bind to unit 0, the shadow map to unit
  // 1. Setting them once is enough, as a program keeps its uniform values.
  im.surface.set("uMainTex", 0);
  im.surface.set("uShadowMap", 1);
  glGenBuffers(1, &im.instanceBuffer);
  glFrontFace(GL_CW);
  const RenderSize w = window.drawableSize();
  im.size = capRenderSize(w.width, w.height, im.settings.resolutionCap);
  return r;
}

FrameResult GlRenderer::render(const FrameDescription& frame) {
  Impl& im = *impl_;
  const RenderSize windowSize = im.window.drawableSize();
  // Worked out anew each frame, so a resized window or a changed cap takes effect at the next
  // render.
  im.size = capRenderSize(windowSize.width, windowSize.height, im.settings.resolutionCap);
  im.drawn = {};
  im.drawn.meshUploads = im.meshes.sync(im.resources);
  im.drawn.textureUploads = im.textures.sync(im.resources);

  // The plan lives until the end of this call, and the batches used by the drawing functions point
  // into its storage.
  FramePlan plan = planFrame(frame, im.resources, im.size, im.settings);
  im.target.ensure(im.size.width, im.size.height, im.settings.antialiasing);

  // The map is only prepared when the plan wants a shadow. If that fails, the frame is still
  // drawn, without shadows.
  const bool shadowOn = plan.shadow.active && im.shadowMap.ensure(im.settings.shadowMapSize);
  if (shadowOn) im.drawShadowMap(frame, plan);

  // Comes after the shadow map, which renders into its own target.
  im.target.bindForDrawing();
  // Areas no camera covers stay black rather than keeping an old frame.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, im.size.width, im.size.height);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  im.setFrameUniforms(frame, plan, shadowOn);
  for (const CameraPass& pass : plan.passes) im.drawPass(frame, pass);
  // The last pass leaves its scissor box on, which would clip the resolve and the copy to the
  // window to that camera's area.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);

  im.target.resolve();
  im.target.present(windowSize.width, windowSize.height);
  if (const GLenum err = glGetError(); err != GL_NO_ERROR)
    warnOnce("gl-error", "OpenGL reported error " + std::to_string(err) + " during a frame");

  FrameResult result;
  // Draws and triangles are those really issued, while visible items are known only to the plan.
  result.stats = im.drawn;
  result.stats.visibleItems = plan.stats.visibleItems;
  result.visibleCameras = std::move(plan.visibleCameras);
  return result;
}

// Only stores the values; render size, antialiasing and shadow map follow at the next render.
void GlRenderer::setSettings(const RenderSettings& s) { impl_->settings = sanitizeSettings(s); }
const RenderSettings& GlRenderer::settings() const { return impl_->settings; }
RenderSize GlRenderer::renderSize() const { return impl_->size; }
void GlRenderer::finish() const { glFinish(); }
int GlRenderer::antialiasingInUse() const { return impl_->target.samples(); }
int GlRenderer::maxAntialiasing() const { return std::min(8, GlRenderTarget::maxSamples()); }

Texture GlRenderer::readFrame() const {
  const GlRenderTarget& t = impl_->target;
  // Before the first frame the target has no size, so a single black pixel stands in, and
  // saveScreenshot would write just that.
  if (t.width() < 1) return Texture(1, 1, Color::black());
  return Texture::fromPixels(t.width(), t.height(), t.readPixels());
}

bool GlRenderer::saveScreenshot(const std::string& path) const { return writePng(path, readFrame()); }

}  // namespace zuvo::render
