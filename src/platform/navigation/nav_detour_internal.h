#pragma once
// Private to src/platform/navigation: the Detour pieces shared by the bake,
// the mesh, the crowd and the debug view. Nothing outside this folder may
// include it; the public headers stay free of Recast/Detour types.
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <cstring>

namespace zuvo::nav {
class NavMesh;
}

namespace zuvo::nav::detail {

// Every polygon the bake produces gets this flag; the default query filter
// rejects polygons without flags.
constexpr unsigned short kWalkFlag = 0x01;

// Node pool of the mesh's own queries (paths, nearest points, distances).
constexpr int kQueryNodes = 2048;

// The tile cache stores layers uncompressed: a bounds-checked copy.
struct CopyCompressor final : dtTileCacheCompressor {
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize < 0 || bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                      const int maxBufferSize, int* bufferSize) override {
    if (compressedSize < 0 || compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// Runs on every tile the cache (re)builds: walkable polygons get the walk
// flag, so carving and rebuilding never leave flagless polygons behind.
struct FlagPolygons final : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i)
      polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
  }
};

// The Detour mesh behind a NavMesh, or null when there is none.
dtNavMesh* detourMesh(const NavMesh& mesh);

// Include walk-flagged polygons, exclude nothing.
inline dtQueryFilter walkFilter() {
  dtQueryFilter f;
  f.setIncludeFlags(kWalkFlag);
  f.setExcludeFlags(0);
  return f;
}

}  // namespace zuvo::nav::detail
