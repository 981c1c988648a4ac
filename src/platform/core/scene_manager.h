#pragma once
// Scene registry and loading. Scenes are registered in build order (index 0
// boots) and loaded by name or index at the end of the frame, replacing the
// current scene; the last request of a frame wins. Scene names from stored
// data are only ever looked up here, never turned into paths.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class Engine;
class GameObject;
struct ParsedScene;

// An asynchronous load in flight. It ends done either way: activated, failed
// to read, or cancelled because a later load request replaced it (then its
// scene never activates and progress stays where it was).
struct AsyncOperation {
  float progress = 0;  // monotonic, 0..1
  bool isDone = false;
  bool cancelled = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // --- Registry -------------------------------------------------------------
  void setRegistry(std::vector<std::string> namesInBuildOrder);
  // Reads {"scenes": [names...]} from the scene folder's scenes.json.
  bool loadRegistry();
  // Folder of scene files (default: <asset root>/scenes) and of templates
  // (default: <asset root>/templates).
  void setSceneFolder(std::string folder) { sceneFolder_ = std::move(folder); }
  void setTemplateFolder(std::string folder) { templateFolder_ = std::move(folder); }
  const std::vector<std::string>& registry() const { return registry_; }
  // Name lookup ignores ASCII case.
  std::optional<int> indexOf(std::string_view name) const;

  // --- Loading ------------------------------------------------------------------
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
  void reload();
  bool hasPendingLoad() const { return pending_.has_value(); }

  const std::string& activeName() const { return activeName_; }
  // Scenes activated so far (reloads included): tells one load of a scene from the next.
  int activationCount() const { return activations_; }
  // Names of the scenes a load request could not read (missing or broken
  // files), each once, in the order they failed. The current scene stayed.
  const std::vector<std::string>& unreadableScenes() const { return unreadable_; }
  int activeIndex() const { return activeIndex_; }
  // The active scene's settings block (render, fog, navmesh...) as JSON text,
  // for the modules that read them.
  const std::string& activeSettings() const { return activeSettings_; }

  // --- Templates -------------------------------------------------------------------
  // Loads (once) and returns the root of a template asset, or null with a log line.
  GameObject* loadTemplate(std::string_view name);

  // Called by the engine at the end of the frame.
  void processRequests();

 private:
  struct Request {
    int index;
    std::shared_ptr<AsyncOperation> async;
    std::shared_ptr<ParsedScene> parsed;  // async loads parse one frame ahead
    bool parsedThisFrame = false;
  };
  // The last request wins: an asynchronous load it replaces ends, cancelled.
  void replacePending(Request request);
  std::shared_ptr<ParsedScene> parse(int index);
  void activate(Request& request);
  std::string scenePath(int index) const;

  Engine& engine_;
  std::vector<std::string> registry_;
  std::string sceneFolder_;
  std::string templateFolder_;
  std::optional<Request> pending_;
  std::string activeName_;
  int activeIndex_ = -1;
  int activations_ = 0;
  std::vector<std::string> unreadable_;
  std::string activeSettings_ = "{}";
  std::map<std::string, GameObject*> templates_;
  std::set<std::string> loadingTemplates_;
};

}  // namespace zuvo
