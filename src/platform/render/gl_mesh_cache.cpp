/*
 * Mirrors mesh slots into GL buffers and hands them out for instanced drawing. sync compares each
 * slot's generation and version with what was last uploaded, creating, refilling or releasing
 * buffers to match, and find then returns the result for a handle. The stream mesh shares the same
 * create and upload path but is refilled on demand. Per-instance attributes are enabled in create
 * yet get their pointers just before a draw, through pointInstanceAttributes.
 */
#include "platform/render/gl_mesh_cache.h"

#include <epoxy/gl.h>

namespace zuvo::render {
namespace {

// Position 3, normal 3, uv 2 and colour 4; the offsets 0, 3, 6 and 8 in create must match
// interleave.
constexpr int kVertexFloats = 12;

std::vector<float> interleave(const MeshData& d) {
  std::vector<float> v(d.positions.size() * kVertexFloats);
  for (size_t i = 0; i < d.positions.size(); ++i) {
    float* o = &v[i * kVertexFloats];
    const Vec3 p = d.positions[i];
    // Missing normals, uvs or colours get defaults per vertex, so a mesh may supply positions
    // alone.
    const Vec3 n = i < d.normals.size() ? d.normals[i] : Vec3::up();
    const Vec2 uv = i < d.uvs.size() ? d.uvs[i] : Vec2{};
    const Color c = i < d.colors.size() ? d.colors[i] : Color::white();
    o[0] = p.x, o[1] = p.y, o[2] = p.z, o[3] = n.x, o[4] = n.y, o[5] = n.z;
    o[6] = uv.x, o[7] = uv.y, o[8] = c.r, o[9] = c.g, o[10] = c.b, o[11] = c.a;
  }
  return v;
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (GpuMesh& m : meshes_) release(m);
  release(stream_);
}

void GlMeshCache::create(GpuMesh& m) {
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  const GLsizei stride = kVertexFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  // Attributes 4 to 8 advance once per instance. Their pointers are left unset here because the
  // offset changes with each draw.
  for (GLuint a = 4; a <= 8; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);  // recorded in the vertex array
  glBindVertexArray(0);
}

void GlMeshCache::upload(GpuMesh& m, const MeshData& data, bool streaming) {
  const std::vector<float> v = interleave(data);
  const GLenum usage = streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  // The index buffer binding belongs to the vertex array, so this bind must precede the
  // GL_ELEMENT_ARRAY_BUFFER upload, which would otherwise reach another mesh's buffer or none.
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.empty() ? nullptr : v.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.empty() ? nullptr : data.indices.data(), usage);
  glBindVertexArray(0);
  m.indexCount = static_cast<int>(data.indices.size());
}

void GlMeshCache::release(GpuMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  m = GpuMesh{};
}

int GlMeshCache::sync(const RenderResources& res) {
  int uploads = 0;
  if (meshes_.size() < res.meshSlotCount()) meshes_.resize(res.meshSlotCount());
  for (size_t slot = 0; slot < meshes_.size(); ++slot) {
    GpuMesh& m = meshes_[slot];
    const RenderResources::SlotState s = res.meshSlot(slot);
    // Generation 0 marks a slot without a mesh, so buffers left from an earlier one are freed.
    if (s.generation == 0) {
      if (m.vao) release(m);
      continue;
    }
    if (m.vao && m.generation == s.generation && m.version == s.version) continue;
    const MeshHandle h{static_cast<uint32_t>(slot), s.generation};
    if (!m.vao) create(m);
    // Recorded before the drawable check, so a mesh that can't be drawn isn't looked at again
    // until its version or generation changes.
    m.generation = s.generation;
    m.version = s.version;
    if (res.meshInfo(h).drawable) {
      upload(m, *res.mesh(h), false);
      ++uploads;
    } else {
      // A zero count makes find return null, which hides the old contents still in the buffers.
      m.indexCount = 0;
    }
  }
  return uploads;
}

const GlMeshCache::GpuMesh* GlMeshCache::find(MeshHandle h) const {
  if (!h.valid() || h.slot >= meshes_.size()) return nullptr;
  const GpuMesh& m = meshes_[h.slot];
  return m.vao && m.generation == h.generation && m.indexCount > 0 ? &m : nullptr;
}

void GlMeshCache::uploadStream(const MeshData& mesh) {
  if (!stream_.vao) create(stream_);
  upload(stream_, mesh, true);
}

void GlMeshCache::pointInstanceAttributes(unsigned int instanceBuffer, size_t byteOffset) {
  // glVertexAttribPointer stores the buffer bound at the time of the call, so the bind comes
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  // Four floats per attribute: with byteOffset 160, the third instance at 80 bytes each, attribute
  // 5 starts at byte 176.
  for (GLuint a = 0; a < 5; ++a)
    glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(byteOffset + a * 4 * sizeof(float)));
}

}  // namespace zuvo::render
