#pragma once
// An interface element shared by the pause panel and the game-over screen
// (the backdrop): with the restart phase it moves under the game-over camera
// (layer 9), while paused under the pause camera (layer 10), and otherwise it
// hides. Moving keeps its local x and z and puts it level with the camera.
#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class Camera;
class Renderer;

class GameOverPauseGUI : public Component {
 public:
  static void describe(TypeBuilder<GameOverPauseGUI>& b);

  // The cameras of "Camera_PAUSE" and "Camera_GUI" when not set.
  Ref<Camera> pauseCAM;
  Ref<Camera> guiCAM;
  Vec3 temp;

  void Start() override;
  void Update() override;

 private:
  void showUnder(Camera* camera, int layer);
  Ref<Renderer> rendi_;
};

}  // namespace zuvo
