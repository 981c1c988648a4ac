/*
 * Drives a start button and the plate above it from one stored flag, the "Purchased" value of the
 * round manager's current selection. Update polls the flag and Activate turns it into labels,
 * colours and colliders, so that one plate takes taps while the other does not. A press goes from
 * Click to Completion when the animation ends, and from there to LoadAfterWait, which loads the
 * next scene. `busy` stays set from the press until just before that load, which keeps Update from
 * painting over the pressed look and "LOADING".
 */
#include "menus/selection_start_continue.h"

#include <cctype>

#include "common/localized_text.h"
#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "menus/menu_press_animation.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "progress/my_utils.h"
#include "round/general_manager.h"
#include "social/game_services.h"

namespace zuvo {

namespace {
constexpr Color kStartContinuePressed{0.5f, 0.5f, 0.5f, 0.8f};
constexpr float kLoadWaitSeconds = 0.7f;

const std::string& currentSelectionKey() {
  // The function returns a reference, so the fallback for a missing manager has to outlive the
  // call.
  static const std::string kNone;
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm ? gm->currentSelection : kNone;
}

// The stored "Purchased" flag of the selection, read every frame: the key is
// built in a buffer kept between frames.
bool selectionPurchased() {
  static std::string key;
  key.assign(currentSelectionKey()).append("Purchased");
  return Engine::current().settings().getInt(key) > 0;
}

void setPlateCollider(Ref<Collider>& c, bool on) {
  if (Collider* collider = c.get()) collider->setEnabled(on);
}

// A null `text` keeps the words on the label and changes only their colour.
void setPlateLabel(Ref<TextMesh>& label, const std::string* text, Color color) {
  if (TextMesh* t = label.get()) {
    if (text) t->text = *text;
    t->color = color;
  }
}
}  // namespace

void ButtonStartContinue::describe(TypeBuilder<ButtonStartContinue>& b) {
  b.name("ButtonStartContinue")
      .field("uusiRedstripe", &ButtonStartContinue::uusiRedstripe)
      .field("teksti", &ButtonStartContinue::teksti)
      .field("whereTo", &ButtonStartContinue::whereTo)
      .field("initText", &ButtonStartContinue::initText)
      .field("colli", &ButtonStartContinue::colli)
      .field("lappurendi", &ButtonStartContinue::lappurendi)
      .field("redstripeColor", &ButtonStartContinue::redstripeColor)
      .field("harmaaColor", &ButtonStartContinue::harmaaColor)
      .field("colliyla", &ButtonStartContinue::colliyla)
      .field("lappurendiyla", &ButtonStartContinue::lappurendiyla)
      .field("tekstiyla", &ButtonStartContinue::tekstiyla)
      .message("Click", &ButtonStartContinue::Click);
}

void ButtonStartContinue::Awake() {
  // Releases the menu lock, which Completion sets again before the next scene loads.
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->lukko = false;
  if (!teksti) teksti = getComponent<TextMesh>();
  localizedInit_ = localizedText(initText);
  if (TextMesh* t = teksti.get()) t->text = localizedInit_;
  // [0] serves both the pressed and the locked look, [1] is the label's own colour. It has to be
  // read here, before Activate first recolours the label; the same goes for the two colours saved
  // below.
  colors = {kStartContinuePressed, teksti ? teksti->color : Color::white()};
  if (MeshRenderer* r = lappurendi.get()) lappuColor = r->material().color;
  if (TextMesh* t = tekstiyla.get()) upperNormal_ = t->color;
}

void ButtonStartContinue::setPlateColor(Ref<MeshRenderer>& plate, Color c) {
  if (MeshRenderer* r = plate.get()) r->material().color = c;
}

void ButtonStartContinue::Update() {
  if (busy) return;
  Activate(selectionPurchased());
}

// The locked look is written again on every call, but the owned look only on the change from not
// owned to owned. `purchased` starts false, so the first frame with an owned vehicle counts as
// such a change.
void ButtonStartContinue::Activate(bool yes) {
  static const std::string kBlank = " ";
  if (!yes) {
    purchased = false;
    const std::string locked = localizedText("LOCKED");
    setPlateCollider(colli, false);
    setPlateCollider(colliyla, true);
    if (GameObject* stripe = uusiRedstripe.get()) stripe->setActive(true);
    setPlateLabel(teksti, &locked, colors[0]);
    setPlateColor(lappurendi, harmaaColor);
    setPlateLabel(tekstiyla, &kBlank, upperNormal_);
    setPlateColor(lappurendiyla, redstripeColor);
    return;
  }
  if (purchased) return;
  purchased = true;
  setPlateLabel(teksti, &localizedInit_, colors[1]);
  setPlateCollider(colli, true);
  if (GameObject* stripe = uusiRedstripe.get()) stripe->setActive(false);
  setPlateCollider(colliyla, false);
  setPlateColor(lappurendi, lappuColor);
  setPlateLabel(tekstiyla, nullptr, kStartContinuePressed);
  setPlateColor(lappurendiyla, harmaaColor);
}

void ButtonStartContinue::Click() {
  // `purchased` is what Activate last showed, so a press before the first Update is ignored as
  // well.
  if (clicked || busy || !purchased) return;
  clicked = busy = true;
  setPlateLabel(teksti, nullptr, colors[0]);
  roundSounds().MenuClick(true);
  // The callback holds a Ref instead of `this`, so nothing runs if the button is gone when the
  // animation ends.
  myTween = playPressAnimation(transform(), MyUtils::buttonScaling, myTween, [self = Ref<ButtonStartContinue>(this)] {
    if (ButtonStartContinue* b = self.get()) b->Completion();
  });
}

void ButtonStartContinue::Completion() {
  Engine& engine = Engine::current();
  SettingsStore& s = engine.settings();
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->niceTime = "00:00.00";
  Time::setTimeScale(1);
  const std::string loading = localizedText("LOADING");
  setPlateLabel(teksti, &loading, colors[1]);
  // Filled in only when missing, so a stage chosen earlier is kept.
  if (!s.hasKey(keys::kLevelname)) s.setString(keys::kLevelname, "mall");
  s.save();
  if (GameObject* music = engine.findWithTag("Audio")) engine.destroy(music);
  const std::string selection = currentSelectionKey();
  if (selectionPurchased()) {
    // The selection is put in lower case: "TRUCK" unlocks "achievement_truck". The cast to
    // unsigned char is needed because std::tolower is undefined for negative char values.
    std::string name = "achievement_";
    for (char c : selection) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    gameServices().UnlockAchievementByName(name);
  }
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->lukko = true;
  // Presses stay blocked after this, since `busy` is still set until the wait is over.
  clicked = false;
  // Replaces the value set in the scene, and LoadAfterWait reads it after the wait.
  whereTo = "loading";
  startCoroutine(LoadAfterWait(Ref<ButtonStartContinue>(this)));
}

Task ButtonStartContinue::LoadAfterWait(Ref<ButtonStartContinue> self) {
  co_await WaitForSecondsRealtime{kLoadWaitSeconds};
  // The button may have been destroyed during the wait, so the Ref is tested before it is used.
  if (!self) co_return;
  self->busy = false;
  MySceneLoader::LoadLevel(self->whereTo);
}

}  // namespace zuvo
