#pragma once
// The loading screen: loads the stage named by the stored "Levelname"
// asynchronously and stretches a bar along its local z axis as it goes.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class SettingsStore;
class SceneManager;
class Task;
class TextMesh;

class LevelLoader : public Component {
 public:
  static void describe(TypeBuilder<LevelLoader>& b);

  ObjectRef progressbar;   // modelled along local z from its pivot
  float progress = 0;      // last load progress + 0.001
  Ref<TextMesh> levelname;  // shows the stage being loaded
  std::string nextLevel;
  std::string currentHighscoreId, currentFastestlapId;  // not used further

  void Awake() override;
  void Start() override;

 private:
  static Task Loading(Ref<LevelLoader> self);
  void setBarLength(float z);
};

// The scene the loading screen goes to: the stored "Levelname" as the scene
// registry spells it, or "title" when it is missing, too short or not a
// registered scene (the stored text is only ever looked up, never a path).
std::string sceneToLoad(const SettingsStore& settings, const SceneManager& scenes);

}  // namespace zuvo
