/*
 * Exercises the file cache of baked navigation tiles, both through NavMesh::build with a folder
 * and through saveBakeCache and loadBakeCache directly. The file name comes from a hash of
 * geometry and settings, so changed input looks for another file. A file that is found but does
 * not check out is rejected with a warning, and the mesh is baked again. The tests tell the two
 * routes apart by baked and loadedFromCache, and use temporary folders so that no file from
 * another test can cause a hit.
 */
#include "platform/navigation/nav_bake_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "nav_test_support.h"
#include "support/temp_folder.h"

namespace zuvo::nav {
namespace {

// Returns the whole file, or an empty vector if it cannot be opened. The braces pick the
// iterator-pair constructor, since the iterators do not convert to char.
std::vector<char> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file, so a shorter damaged version keeps no tail of the good one. The stream closes
// on return, which puts the bytes in place before the next build opens the file.
void writeBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The path NavMesh::build uses for the same folder, geometry and settings; both inputs must match
// those of the build or the tests look at the wrong file.
std::string cachePath(const std::string& folder, const Geometry& g, const BakeSettings& s) {
  return folder + "/" + bakeCacheFileName(bakeHash(g, s));
}

TEST(NavBakeCache, SecondLoadReadsTheFileInsteadOfBaking) {
  zuvo::test::TempFolder folder("navcache");
  const Geometry g = test::planeWithWall();
  std::unique_ptr<NavMesh> first = NavMesh::build(g, BakeSettings{}, folder.path());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->baked());
  EXPECT_FALSE(first->loadedFromCache());
  EXPECT_TRUE(std::filesystem::exists(cachePath(folder.path(), g, BakeSettings{})));

  std::unique_ptr<NavMesh> second = NavMesh::build(g, BakeSettings{}, folder.path());
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->baked());
  EXPECT_TRUE(second->loadedFromCache());
  EXPECT_EQ(second->bakeHash(), first->bakeHash());
  EXPECT_EQ(second->polygonCount(), first->polygonCount());
  // The corners are compared with == and no tolerance, because a mesh made from the stored tiles
  // must route exactly like the one that was baked.
  const PathResult a = first->findPath({-10, 0, 0}, {10, 0, 0});
  const PathResult b = second->findPath({-10, 0, 0}, {10, 0, 0});
  ASSERT_EQ(a.corners.size(), b.corners.size());
  for (size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]);
}

// Other geometry or settings hash to another file: no false hit.
TEST(NavBakeCache, ChangedInputMissesTheCache) {
  zuvo::test::TempFolder folder("navcache");
  // The mesh is dropped at once; the build is there to leave a file in the folder that the two
  // builds below could wrongly pick up.
  ASSERT_TRUE(NavMesh::build(test::planeWithWall(), BakeSettings{}, folder.path())->baked());
  BakeSettings wider;
  wider.agentRadius = 1.0f;
  EXPECT_TRUE(NavMesh::build(test::planeWithWall(), wider, folder.path())->baked());
  EXPECT_TRUE(NavMesh::build(test::plane(40), BakeSettings{}, folder.path())->baked());
}

// A damaged file is never used: it is logged, rebaked and rewritten, and the
// next load hits the fresh file.
TEST(NavBakeCache, CorruptOrForeignFilesAreRebuilt) {
  struct Case {
    const char* name;
    std::function<void(std::vector<char>&)> spoil;
  };
  // Some rows poke fixed byte offsets (0, 12, 23) or cut at 20, so they depend on the header
  // layout; if that changes, these offsets must follow or the rows damage something else. The size
  // check in "truncated body" keeps the unsigned subtraction from wrapping.
  const Case cases[] = {
      {"empty", [](std::vector<char>& b) { b.clear(); }},
      {"header cut", [](std::vector<char>& b) { b.resize(20); }},
      {"truncated body", [](std::vector<char>& b) { b.resize(b.size() > 7 ? b.size() - 7 : 0); }},
      {"extra bytes", [](std::vector<char>& b) { b.insert(b.end(), 16, 'x'); }},
      {"flipped payload byte", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x40; }},
      {"wrong magic", [](std::vector<char>& b) { b[0] = 'Q'; }},
      {"other hash", [](std::vector<char>& b) { b[12] ^= 0x01; }},
      {"huge layer count", [](std::vector<char>& b) { b[23] = 0x7F; }},
      {"garbage", [](std::vector<char>& b) { b.assign(5000, '\xAB'); }},
  };
  const Geometry g = test::planeWithWall();
  for (const Case& c : cases) {
    // A new folder for each row, so one kind of damage cannot affect the next.
    zuvo::test::TempFolder folder("navcache");
    ASSERT_NE(NavMesh::build(g, BakeSettings{}, folder.path()), nullptr);
    const std::string path = cachePath(folder.path(), g, BakeSettings{});
    const std::vector<char> good = readBytes(path);
    std::vector<char> bad = good;
    c.spoil(bad);
    writeBytes(path, bad);

    // Starts after the first build, so the count of one covers only the load of the damaged file.
    test::LogCapture logs;
    std::unique_ptr<NavMesh> rebuilt = NavMesh::build(g, BakeSettings{}, folder.path());
    ASSERT_NE(rebuilt, nullptr) << c.name;
    EXPECT_TRUE(rebuilt->baked()) << c.name;
    EXPECT_EQ(logs.count(log::Level::Warning, "rejected"), 1) << c.name;
    // Equal bytes show both that the file was rewritten and that baking the same input again gives
    // the same output.
    EXPECT_EQ(readBytes(path), good) << c.name;
    EXPECT_TRUE(NavMesh::build(g, BakeSettings{}, folder.path())->loadedFromCache()) << c.name;
  }
}

TEST(NavBakeCache, LoaderReportsWhyItRejects) {
  zuvo::test::TempFolder folder("navcache");
  const std::optional<TileSet> tiles = bakeTileSet(test::plane(40), BakeSettings{});
  ASSERT_TRUE(tiles);
  // The smaller grid below relies on this: 3 tiles a side cut to 1 no longer matches the saved
  // layers.
  ASSERT_EQ(tiles->grid.tilesX, 3);
  const std::string path = folder.file("x.nav");
  // Nothing is saved yet, and an absent file is Missing, not Rejected. The hash 7 is arbitrary;
  // the loader only needs it to equal the one saved.
  EXPECT_EQ(loadBakeCache(path, 7, tiles->grid).status, CacheStatus::Missing);
  ASSERT_TRUE(saveBakeCache(path, 7, *tiles));
  const CacheLoad ok = loadBakeCache(path, 7, tiles->grid);
  ASSERT_EQ(ok.status, CacheStatus::Loaded);
  EXPECT_EQ(ok.tiles->layers, tiles->layers);

  const CacheLoad otherHash = loadBakeCache(path, 8, tiles->grid);
  EXPECT_EQ(otherHash.status, CacheStatus::Rejected);
  EXPECT_NE(otherHash.problem.find("other geometry"), std::string::npos);
  TileGrid smaller = tiles->grid;
  smaller.tilesX = 1;
  smaller.tilesZ = 1;
  EXPECT_EQ(loadBakeCache(path, 7, smaller).status, CacheStatus::Rejected);
  EXPECT_EQ(loadBakeCache(folder.path(), 7, tiles->grid).status, CacheStatus::Rejected);  // a folder
}

// No folder can be created under /proc, so the save fails. The cache is optional: the failure
// costs a warning, and the freshly baked mesh is still returned.
TEST(NavBakeCache, UnwritableFolderStillGivesAMesh) {
  test::LogCapture logs;
  std::unique_ptr<NavMesh> mesh = NavMesh::build(test::plane(20), BakeSettings{}, "/proc/no-such-place");
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->baked());
  EXPECT_GE(logs.count(log::Level::Warning, "cannot write"), 1);
}

}  // namespace
}  // namespace zuvo::nav
