/*
 * Writes baked tile layers to a file and reads them back if they still match the caller's hash and
 * grid. The file is a fixed header followed by a body of layers, each preceded by its byte count,
 * with a checksum over the body. Loading checks cheap facts first, then the checksum, then each
 * layer through layerProblem, and hands out tiles only when everything passes. The writing order
 * in the save function and the offsets in the load function describe the same layout and must
 * change together.
 */
#include "platform/navigation/nav_bake_cache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/fnv1a.h"
#include "platform/navigation/nav_detour_internal.h"

namespace zuvo::nav {
namespace {

constexpr const char* kTag = "nav";
constexpr char kMagic[8] = {'Z', 'N', 'A', 'V', 'B', 'A', 'K', 'E'};
// Raise this when the layout or the layer bytes change; files with another number are rejected.
constexpr uint32_t kFormatVersion = 1;
// magic, version, hash, layer count, tile size, checksum
constexpr size_t kHeaderBytes = 8 + 4 + 8 + 4 + 4 + 8;

// Copies the value in the machine's own byte order. A file from a machine with the opposite order
// fails the version check.
template <typename T>
void put(std::vector<uint8_t>& out, T v) {
  uint8_t b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  out.insert(out.end(), b, b + sizeof(T));
}

// Uses memcpy because fields may be unaligned: the 64-bit hash starts at byte 12.
template <typename T>
T get(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

// Must agree with the size layerProblem demands, as the loader uses it to predict the file's
// length.
size_t layerBytes(int tileSizeCells) {
  const auto ts = static_cast<size_t>(tileSizeCells);
  return static_cast<size_t>(dtAlign4(sizeof(dtTileCacheLayerHeader))) + ts * ts * 3;
}

}  // namespace

// Pads the hash to 16 hex digits, so 255 gives navmesh-00000000000000ff.nav; the 28 characters fit
// the buffer.
std::string bakeCacheFileName(uint64_t hash) {
  char name[40];
  std::snprintf(name, sizeof(name), "navmesh-%016llx.nav", static_cast<unsigned long long>(hash));
  return name;
}

bool saveBakeCache(const std::string& path, uint64_t hash, const TileSet& tiles) {
  // The body is built first because its checksum goes into the header.
  std::vector<uint8_t> body;
  for (const auto& layer : tiles.layers) {
    put<uint32_t>(body, static_cast<uint32_t>(layer.size()));
    body.insert(body.end(), layer.begin(), layer.end());
  }
  std::vector<uint8_t> file(kMagic, kMagic + 8);
  put<uint32_t>(file, kFormatVersion);
  put<uint64_t>(file, hash);
  put<uint32_t>(file, static_cast<uint32_t>(tiles.layers.size()));
  put<uint32_t>(file, static_cast<uint32_t>(tiles.grid.tileSizeCells));
  put<uint64_t>(file, fnv1a(body.data(), body.size()));
  file.insert(file.end(), body.begin(), body.end());

  const std::filesystem::path target(path);
  if (target.has_parent_path()) ensureFolder(target.parent_path().string());
  if (!writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()))) {
    // Failure to write is only a warning; the tiles in memory are untouched and remain usable.
    log::warn(kTag, "cannot write navigation cache " + path);
    return false;
  }
  return true;
}

CacheLoad loadBakeCache(const std::string& path, uint64_t hash, const TileGrid& expected) {
  CacheLoad result;
  auto reject = [&](std::string why) {
    result.status = CacheStatus::Rejected;
    result.problem = std::move(why);
    result.tiles.reset();
    return result;
  };
  std::error_code ec;
  // An error while looking for the file also ends here, since exists then returns false.
  if (!std::filesystem::exists(path, ec)) return result;  // Missing
  if (!std::filesystem::is_regular_file(path, ec)) return reject("not a regular file");
  const uintmax_t fileSize = std::filesystem::file_size(path, ec);
  if (ec) return reject("size unreadable");
  if (fileSize < kHeaderBytes) return reject("shorter than its header");

  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return reject("cannot open");
  uint8_t header[kHeaderBytes];
  const bool headerRead = std::fread(header, 1, kHeaderBytes, f) == kHeaderBytes;
  if (!headerRead) {
    std::fclose(f);
    return reject("header unreadable");
  }
  if (std::memcmp(header, kMagic, 8) != 0) {
    std::fclose(f);
    return reject("not a navigation cache");
  }
  // Offsets follow the save order: 8 bytes of magic, 4 of version, 8 of hash, 4 of count, 4 of
  // tile size, then the checksum up to byte 36.
  const auto version = get<uint32_t>(header + 8);
  const auto fileHash = get<uint64_t>(header + 12);
  const auto count = get<uint32_t>(header + 20);
  const auto tileSize = get<uint32_t>(header + 24);
  const auto checksum = get<uint64_t>(header + 28);
  std::string why;
  if (version != kFormatVersion)
    why = "format version " + std::to_string(version);
  else if (fileHash != hash)
    why = "made for other geometry or settings";
  else if (tileSize != static_cast<uint32_t>(expected.tileSizeCells))
    why = "tile size differs";
  else if (count > static_cast<uint32_t>(kMaxLayers))
    why = "layer count out of range";
  else if (fileSize != kHeaderBytes + static_cast<uintmax_t>(count) * (4 + layerBytes(expected.tileSizeCells)))
    why = "file size does not match its layer count";
  if (!why.empty()) {
    std::fclose(f);
    return reject(why);
  }
  // The count limit and exact file size were checked above, so a damaged header can't cause an
  // oversized allocation. A file with no layers has an empty body and still loads.
  std::vector<uint8_t> body(static_cast<size_t>(fileSize - kHeaderBytes));
  const bool bodyRead = body.empty() || std::fread(body.data(), 1, body.size(), f) == body.size();
  std::fclose(f);
  if (!bodyRead) return reject("truncated while reading");
  if (fnv1a(body.data(), body.size()) != checksum) return reject("checksum mismatch");

  TileSet tiles;
  // The file stores just the tile size, so bounds and tile counts come from the caller's grid.
  tiles.grid = expected;
  tiles.layers.reserve(count);
  std::set<std::tuple<int, int, int>> seen;
  size_t at = 0;
  for (uint32_t i = 0; i < count; ++i) {
    if (body.size() - at < 4) return reject("truncated layer");
    const auto size = get<uint32_t>(body.data() + at);
    at += 4;
    // Compares with the bytes left rather than adding to the offset, which could overflow; at
    // never passes the end, so the subtraction can't wrap.
    if (size > body.size() - at) return reject("layer runs past the end");
    if (std::string bad = layerProblem(body.data() + at, size, expected); !bad.empty()) return reject(bad);
    dtTileCacheLayerHeader h;
    std::memcpy(&h, body.data() + at, sizeof(h));
    // Two layers may share a tile but not the same storey of it.
    if (!seen.insert({h.tx, h.ty, h.tlayer}).second) return reject("duplicate layer");
    tiles.layers.emplace_back(body.begin() + static_cast<ptrdiff_t>(at),
                              body.begin() + static_cast<ptrdiff_t>(at + size));
    at += size;
  }
  if (at != body.size()) return reject("trailing bytes");
  result.status = CacheStatus::Loaded;
  result.tiles = std::move(tiles);
  return result;
}

}  // namespace zuvo::nav
