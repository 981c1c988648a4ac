/*
 * Keeps GPU copies of the textures in RenderResources, one entry per slot. sync() brings the
 * copies up to date, after which get() is a plain lookup that falls back to a white texel. cube()
 * separately builds a single sky cube and reuses it while its faces and their versions stay the
 * same. Uploads change the binding on the active texture unit, so bind textures for drawing after
 * them.
 */
#include "platform/render/gl_texture_cache.h"

#include <epoxy/gl.h>

#include "platform/render/render_log.h"

namespace zuvo::render {
namespace {

void upload(GLuint name, const Texture& t) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
  const bool point = t.filter == TextureFilter::Point;
  const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint minFilter = point ? (t.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST)
                                : (t.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// White is the neutral fallback: the surface shader multiplies by the texel, so the material
// colour shows unchanged.
GlTextureCache::GlTextureCache() {
  glGenTextures(1, &white_);
  upload(white_, Texture(1, 1, Color::white()));
}

GlTextureCache::~GlTextureCache() {
  for (GpuTexture& t : textures_)
    if (t.name) glDeleteTextures(1, &t.name);
  if (white_) glDeleteTextures(1, &white_);
  if (cube_) glDeleteTextures(1, &cube_);
}

int GlTextureCache::sync(const RenderResources& res) {
  int uploads = 0;
  if (textures_.size() < res.textureSlotCount()) textures_.resize(res.textureSlotCount());
  for (size_t slot = 0; slot < textures_.size(); ++slot) {
    GpuTexture& g = textures_[slot];
    const RenderResources::SlotState s = res.textureSlot(slot);
    // Generation 0 is treated as an empty slot, and its GPU copy is freed.
    if (s.generation == 0) {
      if (g.name) glDeleteTextures(1, &g.name);
      g = GpuTexture{};
      continue;
    }
    // A new generation means the slot now holds another texture, a new version that the same one
    // changed. Either way the existing GL name is reused for the upload.
    if (g.name && g.generation == s.generation && g.version == s.version) continue;
    if (!g.name) glGenTextures(1, &g.name);
    g.generation = s.generation;
    g.version = s.version;
    upload(g.name, *res.texture({static_cast<uint32_t>(slot), s.generation}));
    ++uploads;
  }
  return uploads;
}

unsigned int GlTextureCache::get(TextureHandle h) const {
  if (!h.valid() || h.slot >= textures_.size()) return white_;
  const GpuTexture& g = textures_[h.slot];
  // A stale handle, say generation 2 when the slot is at 3, gets white instead of the newer
  // texture's image.
  return g.name && g.generation == h.generation ? g.name : white_;
}

unsigned int GlTextureCache::cube(const std::array<TextureHandle, 6>& faces, const RenderResources& res) {
  std::array<uint64_t, 6> versions{};
  for (int i = 0; i < 6; ++i) versions[i] = res.textureVersion(faces[i]);
  // Failures are remembered too, so a bad set of faces is not examined again until a face or
  // version changes.
  if (faces == cubeFaces_ && versions == cubeVersions_) return cubeFailed_ ? 0 : cube_;
  cubeFaces_ = faces;
  cubeVersions_ = versions;
  // Assumes failure until the end, so the early return below needs no bookkeeping of its own.
  cubeFailed_ = true;
  const Texture* first = res.texture(faces[0]);
  for (int i = 0; i < 6; ++i) {
    const Texture* t = res.texture(faces[i]);
    if (!t || t->width() != t->height() || !first || t->width() != first->width()) {
      warnOnce("sky-cube", "sky cube faces must be six square textures of one size; using the gradient");
      return 0;
    }
  }
  if (!cube_) glGenTextures(1, &cube_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  for (int i = 0; i < 6; ++i) {
    // Cube faces take their rows top first (t grows downwards on the side faces).
    std::vector<uint8_t> px = res.texture(faces[i])->pixels();
    // px is a copy, so the source texture keeps its own row order.
    flipRows(px, first->width(), first->height(), 4);
    // The six targets are consecutive enums, so faces must be ordered +X, -X, +Y, -Y, +Z, -Z.
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, first->width(), first->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, px.data());
  }
  // The default minifying filter expects mipmaps; as none are made here, the cube would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, w, GL_CLAMP_TO_EDGE);
  cubeFailed_ = false;
  return cube_;
}

}  // namespace zuvo::render
