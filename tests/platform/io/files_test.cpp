/*
 * Exercises file access against real folders: whole-file and bounded reads, atomic replacement,
 * folder creation, and the rules that decide which paths are used for data and assets. Each test
 * works in its own temporary folder, and a few use device files for input that has no size or no
 * end. Failures are expected as empty optionals or false.
 */
#include "platform/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/log.h"
#include "support/temp_folder.h"

namespace zuvo {
namespace {

// The stderr switch and the asset root are process-wide, so TearDown resets them for the tests
// that follow. A new fixture object, and with it a new folder, is made for each test.
class Files : public testing::Test {
 protected:
  void SetUp() override { log::setStderr(false); }
  void TearDown() override {
    log::setStderr(true);
    setAssetRoot("");
  }
  test::TempFolder dir_{"zuvo-files"};
};

TEST_F(Files, AssetRootDefaultsToTheBuildFolderAndCanBeOverridden) {
  EXPECT_EQ(assetRoot(), ZUVO_ASSET_DIR);
  // The trailing slash is dropped, so callers can append "/name" without doubling it.
  setAssetRoot("/somewhere/else/");
  EXPECT_EQ(assetRoot(), "/somewhere/else");
  setAssetRoot("");
  EXPECT_EQ(assetRoot(), ZUVO_ASSET_DIR);
}

TEST_F(Files, WriteAtomicThenReadBack) {
  const std::string path = dir_.file("playerInfo.qbx");
  // The length is given because the text holds a zero byte: 6 + 1 + 4 + 1 = 12. Without it the
  // string would end after "binary" and the test would miss bytes lost at the zero.
  const std::string bytes("binary\0data\xFF", 12);
  ASSERT_TRUE(writeFileAtomic(path, bytes));
  // The result is an optional, so a failed read compares unequal here and needs no separate check.
  EXPECT_EQ(readFile(path), bytes);
  ASSERT_TRUE(writeFileAtomic(path, "second"));
  EXPECT_EQ(readFile(path), "second");
  ASSERT_TRUE(writeFileAtomic(path, ""));
  EXPECT_EQ(readFile(path), "");
  // No temporary files are left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(Files, WriteAtomicFailsCleanlyInAMissingFolder) {
  // Writing doesn't create the parent folder; ensureFolder has to come first.
  EXPECT_FALSE(writeFileAtomic(dir_.file("missing/file.txt"), "x"));
}

TEST_F(Files, ReadFileRejectsMissingFilesAndFolders) {
  EXPECT_FALSE(readFile(dir_.file("nothing-here")));
  // On Linux a folder can be opened for reading and fails only at the read, so a successful open
  // is not enough to accept a path.
  EXPECT_FALSE(readFile(dir_.path()));
}

TEST_F(Files, BoundedReadStopsAtItsLimitAndRefusesFolders) {
  std::ofstream(dir_.file("ten")) << "0123456789";
  struct Case {
    std::string path;
    std::size_t limit;
    std::optional<std::string> text;
    const char* error;
  };
  // The limit is inclusive: 10 bytes pass a limit of 10, while a limit of 9 gives an error and no
  // shortened text. Device files report no useful size, so the limit must apply to bytes actually
  // read.
  const Case cases[] = {
      {dir_.file("ten"), 10, "0123456789", ""},
      {dir_.file("ten"), 9, std::nullopt, "is larger than 9 bytes"},
      {dir_.path(), 100, std::nullopt, "is a folder"},
      {dir_.file("nothing-here"), 100, std::nullopt, "cannot be opened"},
      // Endless: the read ends one byte past the limit.
      {"/dev/zero", 1 << 20, std::nullopt, "is larger than 1048576 bytes"},
      {"/dev/null", 100, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(readFileBounded(c.path, c.limit, error), c.text);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(Files, EnsureFolderMakesParents) {
  const std::string nested = dir_.file("a/b/c");
  EXPECT_TRUE(ensureFolder(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(ensureFolder(nested));  // already there
  ASSERT_TRUE(writeFileAtomic(dir_.file("plain"), "x"));
  EXPECT_FALSE(ensureFolder(dir_.file("plain")));  // a file is in the way
}

TEST_F(Files, JoinDataFileAcceptsOnlyPlainNames) {
  // A separator is added only when the folder lacks one, so both spellings give the same form of
  // path.
  EXPECT_EQ(joinDataFile("/data/zuvo/", "settings.db"), "/data/zuvo/settings.db");
  EXPECT_EQ(joinDataFile("/data/zuvo", "playerInfo.qbx"), "/data/zuvo/playerInfo.qbx");
  EXPECT_EQ(joinDataFile("/data", "my file.txt"), "/data/my file.txt");
  // Besides separators in both styles, ".." is refused anywhere in a name, even in "x..y", and so
  // are control characters and bytes outside ASCII. The name with a zero byte needs its explicit
  // length, or it would be tested as plain "nul".
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "x..y", "tab\there",
                                "new\nline", "caf\xC3\xA9", std::string("nul\0", 4), "del\x7F"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(joinDataFile("/data", bad));
  }
  EXPECT_FALSE(joinDataFile("", "settings.db"));
}

TEST_F(Files, DefaultDataFolderLiesInTheUsersDataFolder) {
  // SDL takes XDG_DATA_HOME first, then HOME; point both at the test folder.
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string savedHome = oldHome ? oldHome : "";
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  ::setenv("HOME", dir_.path().c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  const auto folder = defaultDataFolder();
  // The environment is put back before the first assertion, so a failure can't leave later tests
  // with the temporary HOME. HOME was set for the call and may need removing; XDG_DATA_HOME was
  // only unset, so it needs work only if it existed.
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1); else ::unsetenv("HOME");
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->rfind(dir_.path() + "/.local/share/zuvo/", 0), 0u) << *folder;
  EXPECT_EQ(folder->back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

// Where an executable finds its assets: an installed tree first, then a build
// folder's link, then the source tree around a build folder.
TEST_F(Files, AssetsAreFoundNextToTheExecutable) {
  struct Case {
    const char* name;
    std::vector<const char*> assetFolders;  // relative to the temp folder; each gets a scenes/
    const char* found;                      // relative; "" for none
  };
  const Case cases[] = {
      {"installed", {"tree/share/zuvo/assets"}, "tree/share/zuvo/assets"},
      {"build folder link", {"tree/bin/assets"}, "tree/bin/assets"},
      {"inside the source tree", {"tree/assets"}, "tree/assets"},
      {"installed wins", {"tree/assets", "tree/bin/assets", "tree/share/zuvo/assets"}, "tree/share/zuvo/assets"},
      {"none", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty tree; folders left by an earlier row could otherwise win the
    // search.
    std::filesystem::remove_all(dir_.file("tree"));
    std::filesystem::create_directories(dir_.file("tree/bin"));
    for (const char* folder : c.assetFolders) std::filesystem::create_directories(dir_.file(folder) + "/scenes");
    // No file is ever created at this path, so the search goes by the path alone: from
    // tree/bin/zuvo it looks in bin/assets, ../share/zuvo/assets and ../assets.
    const std::optional<std::string> found = assetRootNear(dir_.file("tree/bin/zuvo"));
    if (*c.found) {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, dir_.file(c.found));
    } else {
      EXPECT_FALSE(found);
    }
  }
  // A folder without scenes/ is not an assets folder.
  std::filesystem::create_directories(dir_.file("tree/assets/fonts"));
  // The last row left only tree/bin behind, so tree/assets is the sole candidate here and is
  // refused for lacking scenes/.
  EXPECT_FALSE(assetRootNear(dir_.file("tree/bin/zuvo")));
  EXPECT_TRUE(executablePath());
}

}  // namespace
}  // namespace zuvo
