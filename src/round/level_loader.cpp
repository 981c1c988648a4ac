/*
 * Awake turns the stored stage name into a registered scene, and Start launches a coroutine that
 * loads it. While the load runs, the coroutine copies its progress into the bar once per frame.
 * Awake has to come first, because Loading reads the nextLevel it sets.
 */
#include "round/level_loader.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "platform/text/json_writer.h"
#include "platform/text/upper_case.h"
#include "common/stage_catalogue.h"
#include "common/setting_keys.h"

namespace zuvo {

namespace {
constexpr float kBarLengthPerProgress = 15;
}  // namespace

std::string sceneToLoad(const SettingsStore& settings, const SceneManager& scenes) {
  const std::string stored = settings.getString(keys::kLevelname);
  // An empty or one-character name counts as nothing stored and goes to the title without a
  // warning.
  if (stored.size() <= 1) return "title";
  // Only a stage of this build: a stored "loading" would load itself for ever,
  // "splash" or "boot" would run the first-run chain again.
  if (auto index = scenes.indexOf(stored)) {
    const std::string& scene = scenes.registry()[static_cast<size_t>(*index)];
    if (findRoundStage(scene)) return scene;
  }
  // The stored text can be of any length, so the log gets it quoted and cut to 64 characters.
  log::warn("round", "stored Levelname " + JsonObjectWriter::quote(std::string_view(stored).substr(0, 64)) +
                         " is not a stage of this build; going to the title");
  return "title";
}

void LevelLoader::describe(TypeBuilder<LevelLoader>& b) {
  b.name("LevelLoader").field("progressbar", &LevelLoader::progressbar).field("levelname", &LevelLoader::levelname);
}

void LevelLoader::Awake() {
  if (TextMesh* label = levelname.get()) label->text = " ";
  Engine& engine = Engine::current();
  nextLevel = sceneToLoad(engine.settings(), engine.scenes());
  currentHighscoreId = keys::bestTime(nextLevel);
  currentFastestlapId = keys::bestLap(nextLevel);
  if (TextMesh* label = levelname.get()) label->text = toUpperText(nextLevel);
  if (!progressbar) log::warn("round", gameObject().name() + ": LevelLoader has no progressbar");
  setBarLength(1);
}

void LevelLoader::Start() { startCoroutine(Loading(Ref<LevelLoader>(this))); }

void LevelLoader::setBarLength(float z) {
  if (GameObject* bar = progressbar.get()) bar->transform().setLocalScale({1, 1, z});
}

// Static and given a Ref instead of using this, because the component can be destroyed while the
// coroutine is suspended.
Task LevelLoader::Loading(Ref<LevelLoader> self) {
  std::shared_ptr<AsyncOperation> load = Engine::current().scenes().loadSceneAsync(self->nextLevel);
  if (!load) co_return;  // logged by the scene manager
  while (!load->isDone) {
    self->progress = load->progress + 0.001f;
    // A load progress of 0.5 gives 0.501 * 15, a bar length of about 7.5.
    self->setBarLength(self->progress * kBarLengthPerProgress);
    co_await NextFrame{};
    // Must stay between the suspension and the next use of self at the top of the loop.
    if (!self) co_return;
  }
  co_await WaitForAsync(load);
}

}  // namespace zuvo
