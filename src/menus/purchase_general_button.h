#pragma once
// GeneralButton: the general-purpose 3D button whose `buttonType` picks what
// it does. A press (the message "Click") plays the menu click, shows the
// pressed look, shrinks the button to 0.9 and back in 0.14 s of real time
// (so it works while the game is paused) and then runs the type's action.
//
// The purchase dialog's types are built here: purchaseStages and
// purchaseVehicles open the dialog, submitPurchase buys the current
// selection and closes it, cancelPurchase closes it (also on Escape). The
// settings, services and pause types (volumes, toggles, camera, song,
// sign-in, addresses, boards, unpause, quit) live in
// general_button_settings.cpp: their label, per-frame check and action.
//
// Looks are colours applied to the own renderer: `materials` [0] normal,
// [1] pressed; the submit button tints the dialog plate `taustaplanssi` with
// `taustaplanssinMatskut` [0] (purchase possible) or [1] (not possible).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"
#include "platform/tween/tween_options.h"

namespace zuvo {

class Collider;
class MeshRenderer;
class Transform;

enum class ButtonType : int {
  sfx, music, shadows, weather, signIn, signOut, openURL, viewLB, viewGlobalLB, zuvocalypse,
  purchaseStages, purchaseVehicles, submitPurchase, cancelPurchase, cameraMode, nextSong, unpause,
  quitFromPause, cloudLoad
};

const std::vector<std::string>& buttonTypeNames();

class GeneralButton : public Component {
 public:
  static void describe(TypeBuilder<GeneralButton>& b);

  ButtonType buttonType = ButtonType::sfx;
  std::vector<Color> materials;  // [0] normal, [1] pressed; may be empty
  Ref<TextMesh> teksti;          // the own text when unset
  Ref<MeshRenderer> rendi;       // own
  std::string konvertoitu;       // localized base text of the label
  bool clicked = false;          // a press is in progress
  TweenId myTween;
  Ref<Collider> colli;           // own
  int i = 0;                     // on/off state of the toggles
  bool badCredit = false;        // the purchase cannot be made
  Ref<MeshRenderer> taustaplanssi;            // the dialog plate (submit button only)
  std::vector<Color> taustaplanssinMatskut;   // [0] possible, [1] not possible

  void Awake() override;
  void Update() override;
  void Click();
  // The action after the press animation.
  void AnimDone();

 private:
  void showLook(size_t index);
  void checkPurchase();
  // The settings, services and pause types (general_button_settings.cpp).
  void awakeSetting();
  void updateSetting();
  bool settingAction();  // false for a type it does not handle
  void relabel();
  void showSignInButton(bool shown);
  int signInShown_ = -1;  // the sign-in button's last visibility (-1 before the first check)
  static Task closeDialog(Ref<GeneralButton> self);
  // What the plate look was last worked out for, so an open dialog costs
  // nothing per frame until the bank, the price or the selection changes.
  int checkedBank_ = -1, checkedPrice_ = -1;
  std::string checkedSelection_;
};

// The current selection cannot be bought: too few credits or owned already.
bool purchaseRefused();

// The shared press animation: scale to 0.9 and back, 0.07 s a leg, out-sine,
// on real time; `done` runs when it has come back.
TweenId playButtonPress(Transform& button, std::function<void()> done);

}  // namespace zuvo
