/*
 * Moves a highlight between 3D buttons and turns a press into a message. While a button is active,
 * its Update reads the two axes and lets moveAlong cast a ray for a neighbour; the highlight
 * passes on by UnSelect here and a "Select" message there, so no central list of buttons is kept.
 * Click flashes the label, then sends the command to the root object that Select has stored. The
 * flags `moving` and `clicking` hold back repeats while a stick is held or a press is still
 * showing.
 */
#include "input/button_script.h"

#include "common/advert_cover.h"

#include "common/round_collaborators.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/my_debug.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/physics/physics_api.h"
#include "platform/render/text_mesh_component.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
// Stick and key travel that counts as a direction for focus moves.
constexpr float kFocusAxisThreshold = 0.4f;

int focusDirection(float axis) {
  if (axis > kFocusAxisThreshold) return 1;
  if (axis < -kFocusAxisThreshold) return -1;
  return 0;
}
}  // namespace

void ButtonScript::describe(TypeBuilder<ButtonScript>& b) {
  b.name("ButtonScript")
      .field("active", &ButtonScript::active)
      .field("teksti", &ButtonScript::teksti)
      .field("command", &ButtonScript::command)
      .field("clickDelay", &ButtonScript::clickDelay)
      .field("disableIfNotPaused", &ButtonScript::disableIfNotPaused)
      .field("horizontalOnly", &ButtonScript::horizontalOnly)
      .field("verticalOnly", &ButtonScript::verticalOnly)
      .message("Select", &ButtonScript::Select)
      .message("UnSelect", &ButtonScript::UnSelect)
      .message("Click", &ButtonScript::Click);
}

void ButtonScript::Awake() {
  // A label assigned in the scene wins; the object's own text mesh is the fallback.
  if (!teksti) teksti = getComponent<TextMesh>();
  // The resting colour comes from the label itself, so UnSelect returns to the look set in the
  // scene.
  colors[0] = teksti ? teksti->color : Color{0, 0, 0, 1};
  tempColor = colors[0];
}

// A button placed with the highlight takes it once every button of the menu is awake.
void ButtonScript::Start() {
  if (active) Select();
}

void ButtonScript::setLabelColor(Color c) {
  if (TextMesh* t = teksti.get()) t->color = c;
}

void ButtonScript::Update() {
  // Measured in real time, so the flash also ends while the game's time scale is 0. It stands
  // before the early return, so an advert over the screen doesn't hold it up.
  if (clicking && Time::realtimeSinceStartup() >= clickEndTime) {
    clicking = false;
    setLabelColor(tempColor);
  }
  if (!active || advertCoversScreen()) return;
  horiz = focusDirection(input::getAxisRaw("Horizontal"));
  verti = focusDirection(input::getAxisRaw("Vertical"));
  if (horiz == 0 && verti == 0) {
    // Centring the stick re-arms the next move. Presses are read in this branch alone, so a button
    // can't be pressed while a direction is held.
    moving = false;
    if (input::getButtonDown("Submit") || input::getButtonDown("joystick 1 button 14") ||
        input::getButtonDown("joystick 1 button 15"))
      Click();
    return;
  }
  if (moving) return;
  // With both restrictions set, both directions end up 0 and the highlight stays put.
  if (horizontalOnly) verti = 0;
  if (verticalOnly) {
    horiz = 0;
    if (verti != 0) moveAlong({0, static_cast<float>(verti), 0});
  } else if (horiz != 0) {
    // A diagonal keeps both parts: right and up gives (1, 1, 0), a ray at 45 degrees in the
    // button's own axes.
    moveAlong({static_cast<float>(horiz), static_cast<float>(verti), 0});
  } else if (verti != 0) {
    moveAlong({0, static_cast<float>(verti), 0});
  }
}

void ButtonScript::moveAlong(Vec3 localDirection) {
  const Vec3 direction = transform().transformDirection(localDirection);
  // Focus stays among the buttons of one interface layer (one camera's menu).
  const uint32_t ownLayer = 1u << static_cast<uint32_t>(gameObject().layer());
  const auto hit = Physics::raycast(transform().position(), direction, Physics::kInfinity, ownLayer);
  // Leaving here keeps the highlight and leaves `moving` false, so a held direction casts the ray
  // again next frame.
  if (!hit || !hit->gameObject || hit->gameObject == &gameObject() || !hit->gameObject->compareTag("Button")) return;
  if (!hit->gameObject->getComponent<ButtonScript>()) return;
  moving = true;
  MyDebug::Log("Move selection to another button: " + hit->gameObject->name());
  UnSelect();
  hit->gameObject->sendMessage("Select", ObjectRef(&gameObject()));
}

void ButtonScript::Select() {
  active = true;
  // Marks the direction that brought the highlight here as used; otherwise a held stick would run
  // on through the whole row.
  moving = true;
  setLabelColor(colors[1]);
  myRoot = ObjectRef(&transform().root().gameObject());
  if (GameObject* root = myRoot.get()) root->sendMessage("Selection", ObjectRef(&gameObject()));
}

void ButtonScript::UnSelect() {
  active = false;
  setLabelColor(colors[0]);
}

void ButtonScript::Click() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  const bool paused = gm && gm->isPaused;
  if (disableIfNotPaused && !paused) return;
  if ((gm && gm->unpausing) || clicking) return;
  clicking = true;
  // Must come first: it stores myRoot, needed for the command below, and sets the highlight colour
  // that tempColor then remembers for the end of the flash.
  Select();
  tempColor = teksti ? teksti->color : colors[1];
  setLabelColor(colors[2]);
  clickEndTime = Time::realtimeSinceStartup() + clickDelay;
  roundSounds().MenuClick(false);
  if (command == "GamepadClick") {
    gameObject().sendMessage(command);
  } else if (GameObject* root = myRoot.get()) {
    root->sendMessage(command);
  }
}

}  // namespace zuvo
