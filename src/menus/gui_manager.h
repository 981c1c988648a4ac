#pragma once
// GUIManager: the menu manager at the root of a menu hierarchy. It answers
// the by-name commands of the focus buttons (ButtonScript's `command`) and
// of message buttons: the volume steps and switches, the camera mode, the
// next song, scene jumps and quitting. As the active scene's RoundScreens it
// shows the in-round interface when a round starts and the game-over
// interface when it ends. "Selection" keeps the focus highlight on one
// button: the one that had it is sent "UnSelect".
#include <string>

#include "common/round_collaborators.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zuvo {

class GUIManager : public Component, public RoundScreens {
 public:
  static void describe(TypeBuilder<GUIManager>& b);

  ObjectRef gameplayGUI, gameoverGUI;  // scene
  ObjectRef previousSelection;         // the button holding the highlight

  void GameInit() override;
  void GameOver() override;
  void Selection(GameObject* go);
  void Song();
  void Camera();
  void CameraTitle();
  void Sfx();
  void Music();
  void Retry();
  void Quit();
  void Restart();
  void Goto(const std::string& levelname);
  void Weather();
  void Shadows();
  void Paintshop();
  void Language();
  void Everyplay();
  void EveryplayVideos() {}
  void EveryplayFacecam() {}
  void Credits();
  void VantaQuest();
  void QUIL();
  void Zuvocalypse();
  void ExitToSystem();
};

}  // namespace zuvo
