/*
 * Queues scene loads, carries them out at one point in the frame, and keeps loaded templates. The
 * load calls only check the request and put it in the single pending_ slot; processRequests later
 * takes it out and activate swaps the scenes. An asynchronous load spends one processRequests call
 * on reading its file and is activated by the next. Scenes are known by their index in registry_,
 * which names also resolve to. loadTemplate stands apart from the queue: it builds at once and
 * returns a cached root, and scene building calls back into it.
 */
#include "platform/core/scene_manager.h"

#include <algorithm>
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_loader.h"
#include "platform/io/files.h"
#include "platform/io/json_text.h"

namespace zuvo {

namespace {
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Template names are identifiers from asset files; refuse anything path-like.
bool isAssetName(std::string_view name) {
  // With only letters, digits, '_' and '-' allowed, a name like "../a" stops at its first dot.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void reportErrors(const std::vector<std::string>& errors) {
  for (const auto& e : errors) log::error("scene", e);
}
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::setRegistry(std::vector<std::string> names) { registry_ = std::move(names); }

bool SceneManager::loadRegistry() {
  const std::string folder = sceneFolder_.empty() ? assetRoot() + "/scenes" : sceneFolder_;
  const std::string path = folder + "/scenes.json";
  std::string why;
  auto j = readJsonFile(path, why);
  if (!j) {
    log::error("scene", why);
    return false;
  }
  auto scenes = j->is_object() ? j->find("scenes") : j->end();
  if (!j->is_object() || scenes == j->end() || !scenes->is_array()) {
    log::error("scene", path + ": expected {\"scenes\": [names]}");
    return false;
  }
  // Bad names are skipped, so later ones move up: ["a", "b/c", "d"] gives "d" index 1. registry_
  // is replaced only at the end, so a file that can't be used leaves the old list.
  std::vector<std::string> names;
  for (auto& n : *scenes) {
    if (!n.is_string() || !isAssetName(n.get_ref<const std::string&>())) {
      log::error("scene", "scenes.json: bad scene name " + jsonExcerpt(n));
      continue;
    }
    names.push_back(n.get<std::string>());
  }
  registry_ = std::move(names);
  return true;
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (equalsIgnoreCase(registry_[i], name)) return static_cast<int>(i);
  return std::nullopt;
}

void SceneManager::loadScene(std::string_view name) {
  auto index = indexOf(name);
  if (!index) {
    log::warn("scene", "no scene named '" + std::string(name) + "' is registered; load ignored");
    return;
  }
  loadScene(*index);
}

void SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
    log::warn("scene", "scene index " + std::to_string(buildIndex) + " is not registered; load ignored");
    return;
  }
  replacePending(Request{buildIndex, nullptr, nullptr, false});
}

void SceneManager::replacePending(Request request) {
  if (pending_ && pending_->async) {
    log::info("scene", "a newer load replaces the asynchronous load of '" +
                           registry_[static_cast<size_t>(pending_->index)] + "'; it is cancelled");
    // The holder of the operation learns of the replacement through these two flags; a waiting
    // synchronous request has no operation and is overwritten with no log line.
    pending_->async->cancelled = true;
    pending_->async->isDone = true;
  }
  pending_ = std::move(request);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
  auto index = indexOf(name);
  if (!index) {
    log::warn("scene", "no scene named '" + std::string(name) + "' is registered; load ignored");
    return nullptr;
  }
  return loadSceneAsync(*index);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(registry_.size())) {
    log::warn("scene", "scene index " + std::to_string(buildIndex) + " is not registered; load ignored");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  replacePending(Request{buildIndex, op, nullptr, false});
  return op;
}

void SceneManager::reload() {
  if (activeIndex_ < 0) {
    log::warn("scene", "no active scene to reload");
    return;
  }
  loadScene(activeIndex_);
}

std::string SceneManager::scenePath(int index) const {
  const std::string folder = sceneFolder_.empty() ? assetRoot() + "/scenes" : sceneFolder_;
  return folder + "/" + registry_[static_cast<size_t>(index)] + ".json";
}

std::shared_ptr<ParsedScene> SceneManager::parse(int index) {
  const std::string path = scenePath(index);
  auto text = readFile(path);
  if (!text) return nullptr;
  std::vector<std::string> errors;
  auto parsed = parseSceneText(*text, path, errors);
  reportErrors(errors);
  return parsed;
}

void SceneManager::processRequests() {
  if (!pending_) return;
  // An asynchronous load reads its file this frame and activates the next,
  // while the old scene keeps running.
  if (pending_->async && !pending_->parsedThisFrame && !pending_->parsed) {
    pending_->parsed = parse(pending_->index);
    pending_->parsedThisFrame = true;
    pending_->async->progress = 0.5f;
    // A file that could not be read doesn't wait a frame: control falls through to activate, which
    // tries the read once more and ends the operation if that fails too.
    if (pending_->parsed) return;
  }
  // The slot is emptied before activating, so that a load requested while the new scene wakes
  // lands in a free slot and waits for the next call instead of being wiped or cancelling this
  // one.
  Request request = std::move(*pending_);
  pending_.reset();
  activate(request);
}

void SceneManager::activate(Request& request) {
  // The file is parsed before anything is torn down, which is what lets a failed load keep the
  // current scene.
  auto parsed = request.parsed ? request.parsed : parse(request.index);
  if (!parsed) {
    const std::string& name = registry_[static_cast<size_t>(request.index)];
    log::error("scene", "scene '" + name + "' could not be read; the current scene stays");
    if (std::find(unreadable_.begin(), unreadable_.end(), name) == unreadable_.end()) unreadable_.push_back(name);
    if (request.async) {
      request.async->progress = 1;
      request.async->isDone = true;
    }
    return;
  }
  engine_.tearDownScene();
  engine_.runPhase(Phase::SceneTeardown);
  // Settings, name and index are set before the SceneReady phase, and the objects wake only after
  // it, so code run in either step can read the new scene's data. Errors from building are logged
  // but don't stop the activation.
  activeSettings_ = sceneSettingsText(*parsed);
  std::vector<std::string> errors;
  std::vector<GameObject*> objects = buildSceneObjects(engine_, *parsed, errors);
  reportErrors(errors);
  activeName_ = registry_[static_cast<size_t>(request.index)];
  activeIndex_ = request.index;
  ++activations_;
  engine_.clock().sceneStartUs = engine_.clock().gameNowUs;
  engine_.runPhase(Phase::SceneReady);
  engine_.awaken(objects);
  if (request.async) {
    request.async->progress = 1;
    request.async->isDone = true;
  }
  log::info("scene", "activated '" + activeName_ + "' (" + std::to_string(objects.size()) + " objects)");
}

GameObject* SceneManager::loadTemplate(std::string_view name) {
  if (!isAssetName(name)) {
    log::error("scene", "bad template name " + quotedExcerpt(name));
    return nullptr;
  }
  std::string key(name);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second;
  // The set holds the templates being built right now. If a.json uses b and b.json uses a, the
  // inner request for a finds itself here and gets null, which breaks the endless recursion.
  if (loadingTemplates_.count(key)) {
    log::error("scene", "template '" + key + "' refers to itself");
    return nullptr;
  }
  const std::string folder = templateFolder_.empty() ? assetRoot() + "/templates" : templateFolder_;
  const std::string path = folder + "/" + key + ".json";
  auto text = readFile(path);
  if (!text) return nullptr;
  std::vector<std::string> errors;
  auto parsed = parseSceneText(*text, path, errors);
  // A failed template isn't cached, so the next request reads its file again.
  if (!parsed) {
    reportErrors(errors);
    return nullptr;
  }
  loadingTemplates_.insert(key);
  std::vector<GameObject*> objects = buildSceneObjects(engine_, *parsed, errors);
  loadingTemplates_.erase(key);
  reportErrors(errors);
  GameObject* root = nullptr;
  // Objects with a parent are passed over and the first one without becomes the root. For A, B
  // under A, and C, the root is A and C is destroyed.
  for (GameObject* o : objects) {
    if (o->transform().parent()) continue;
    if (root) {
      log::error("scene", path + ": a template has exactly one root; '" + o->name() + "' is extra and dropped");
      engine_.destroy(o);
      continue;
    }
    root = o;
  }
  if (!root) {
    log::error("scene", path + ": template has no objects");
    return nullptr;
  }
  engine_.markTemplate(*root);
  templates_[key] = root;
  return root;
}

}  // namespace zuvo
