#pragma once
// Files: the asset root, whole-file reads, atomic writes and the data folder.
// Paths are plain UTF-8 strings. Nothing here throws; failures are logged
// (tag "files") and reported through the return value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// The folder holding the game's assets, without a trailing '/'. Defaults to
// the one found next to the running executable (assetRootNear); test and tool
// programs may replace that default with setDefaultAssetRoot. setAssetRoot
// overrides either, and an empty string restores the default. Not
// thread-safe: set it before loading starts.
const std::string& assetRoot();
void setAssetRoot(std::string dir);
void setDefaultAssetRoot(std::string dir);

// The assets of an executable at `exePath`, so a build folder and an
// installed tree both find theirs wherever they are: <dir>/../share/zuvo/assets
// (installed), <dir>/assets (a build folder's link to the source tree), then
// <dir>/../assets (a build folder inside the source tree); nullopt when none
// is a folder.
std::optional<std::string> assetRootNear(const std::string& exePath);
// The running executable's path (/proc/self/exe), or nullopt.
std::optional<std::string> executablePath();

// The whole file, or nullopt when it is missing, a folder or unreadable
// (logged, except for a plain missing file).
std::optional<std::string> readFile(const std::string& path);

// At most `maxBytes` of `path`, read in bounded steps, so pipes and devices
// work and an endless one (/dev/zero) cannot exhaust memory. Nullopt with
// `error` set (not logged) when the path is missing, a folder, unreadable or
// longer than `maxBytes`.
std::optional<std::string> readFileBounded(const std::string& path, std::size_t maxBytes, std::string& error);

// Writes `bytes` to a temporary file in the same folder, syncs it, renames it
// over `path` and syncs the folder, so readers see the old or the new file,
// never a mix. Returns false (logged; the old file untouched) on failure.
bool writeFileAtomic(const std::string& path, std::string_view bytes);

// The per-user data folder, ending in '/', created if missing:
// SDL_GetPrefPath("zuvo", "zuvo"), else $HOME/.local/share/zuvo/. Nullopt
// when neither can be made. Tests pass a folder of their own instead.
std::optional<std::string> defaultDataFolder();

// True when `path` is a folder (or a link to one).
bool isFolder(const std::string& path);

// Creates `path` and its parents as needed; true when it is a folder afterwards.
bool ensureFolder(const std::string& path);

// A plain file name: non-empty, printable ASCII only, no '/' or '\\', and
// neither "." nor containing "..".
bool isPlainFileName(std::string_view name);

// `folder` + '/' + `fixedName` when fixedName is a plain file name, else
// nullopt (also for an empty folder). Only fixed names ("settings.db",
// "playerInfo.qbx") are meant to go through here.
std::optional<std::string> joinDataFile(std::string_view folder, std::string_view fixedName);

}  // namespace zuvo
