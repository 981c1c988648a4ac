/*
 * Merges pointer, touch, keys and gamepad axis into one steering value. During the game phase
 * Update calls RuntimeSteering, which asks GameplayLeft and then GameplayRight for a target of -1,
 * 0 or +1 and eases `steer` towards it, or jumps there when `version2` is set. SetSteering
 * prepares this for a vehicle: it zeroes the value, takes the easing rate and chooses the mode
 * from the loaded level. The remaining queries read the input directly and keep no state.
 */
#include "input/gamepad_manager.h"

#include <cmath>

#include "common/direct_control_stages.h"
#include "common/persistent_instance.h"
#include "input/menu_pointer.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/input/input_api.h"
#include "platform/math/mathf.h"
#include "round/general_manager.h"
#include "common/my_scene_loader.h"

namespace zuvo {

// Claimed in Awake and released in OnDestroy; it can be null outside that span.
Ref<GamepadManager> GamepadManager::Instance;

namespace {
// Vehicles read `steer` in their own Update: this one runs first.
constexpr int kBeforeVehicles = -100;

enum class Half { Left, Right };

// The pointer held, or exactly one touch, on one half of the screen. The
// middle column (x == width / 2) belongs to neither half. A press that went
// down on a menu button (the pause icon) is that button's, not steering.
bool onHalf(Half half) {
  if (menu_pointer::pointerOnButton()) return false;
  // Whole-number division: a width of 801 gives 400, so x = 400 steers neither way.
  const float middle = static_cast<float>(input::screenWidth() / 2);
  auto inHalf = [&](float x) { return half == Half::Left ? x < middle : x > middle; };
  if (input::getMouseButton(0) && inHalf(input::mousePosition().x)) return true;
  return input::touchCount() == 1 && inHalf(input::getTouch(0).position.x);
}
}  // namespace

void GamepadManager::describe(TypeBuilder<GamepadManager>& b) {
  b.name("GamepadManager")
      .order(kBeforeVehicles)
      .field("treshold", &GamepadManager::treshold)
      .field("version2", &GamepadManager::version2)
      .validate([](const GamepadManager& g, std::vector<std::string>& errors) {
        // Written as a negated range test so that NaN fails too. The upper bound is excluded
        // because the axis must exceed the threshold, which a full deflection of 1 could not do.
        if (!(g.treshold >= 0 && g.treshold < 1)) errors.push_back("treshold must be in [0, 1)");
      });
}

void GamepadManager::Awake() {
  if (!claimPersistentInstance(Instance, *this)) return;
  if (!(treshold >= 0 && treshold < 1)) treshold = 0.1f;  // the validator has reported it
}

void GamepadManager::OnDestroy() {
  // An instance that never held the claim must not clear the reference to the one that does.
  if (Instance.get() == this) Instance = nullptr;
}

void GamepadManager::Update() {
  GeneralManager* gm = GeneralManager::Instance.get();
  // Without a manager, or outside the game phase, `steer`, `left` and `right` keep their last
  // values.
  if (gm && gm->isGamePhase()) RuntimeSteering();
}

void GamepadManager::SetSteering(float steering, const std::string& /*kuka*/) {
  steer = 0;
  // A NaN or infinite rate would spread into `steer` through the easing and stay there, so it is
  // replaced by 1.
  steerSpeed = std::isfinite(steering) ? steering : 1.0f;
  // Overrides the value set in the scene: from the first call on, the loaded level decides the
  // mode.
  version2 = isDirectControlStage(MySceneLoader::loadedLevelName());
}

void GamepadManager::RuntimeSteering() {
  float target = 0;
  if (GameplayLeft()) {
    left = true;
    right = false;
    target = -1;
  } else if (GameplayRight()) {
    left = false;
    right = true;
    target = 1;
  } else {
    left = right = false;
  }
  // With rate 5 and a 0.02 s frame the factor is 0.1, so full right takes `steer` from 0 to 0.1,
  // then 0.19, then 0.271. The two flags above switch at once, while the value is still easing.
  steer = version2 ? target : Lerp(steer, target, steerSpeed * Time::deltaTime());
}

float GamepadManager::Horizontal() const {
  const float v = input::getAxis("Horizontal");
  // The value isn't rescaled past the dead zone: with a threshold of 0.1, an axis at 0.1 gives 0
  // and one at 0.15 gives 0.15.
  return std::fabs(v) > treshold ? v : 0.0f;
}

float GamepadManager::Vertical() const {
  const float v = input::getAxis("Vertical");
  return std::fabs(v) > treshold ? v : 0.0f;
}

bool GamepadManager::Up() const { return input::getKeyDown(Key::Up) || input::getKeyDown(Key::W); }
bool GamepadManager::Down() const { return input::getKeyDown(Key::S) || input::getKeyDown(Key::Down); }
bool GamepadManager::Left() const { return input::getKeyDown(Key::Left) || input::getKeyDown(Key::A); }
bool GamepadManager::Right() const { return input::getKeyDown(Key::Right) || input::getKeyDown(Key::D); }
bool GamepadManager::UpPressed() const { return input::getKey(Key::Up) || input::getKey(Key::W); }
bool GamepadManager::DownPressed() const { return input::getKey(Key::S) || input::getKey(Key::Down); }
bool GamepadManager::LeftPressed() const { return input::getKey(Key::Left) || input::getKey(Key::A); }
bool GamepadManager::RightPressed() const { return input::getKey(Key::Right) || input::getKey(Key::D); }

bool GamepadManager::ConfirmButton() const {
  return input::getKeyDown(Key::Space) || input::getKeyDown(Key::Return) || input::getButtonDown("Submit");
}

bool GamepadManager::CancelButton() const {
  return input::getKeyDown(Key::Escape) || input::getButtonDown("Cancel");
}

bool GamepadManager::AnyKey() const {
  if (input::getMouseButtonDown(0) || ConfirmButton()) return true;
  // Looks at the first touch alone; a second finger landing while the first is held doesn't count.
  return input::touchCount() > 0 && input::getTouch(0).phase == TouchPhase::Began;
}

bool GamepadManager::ScreenLeft() const { return onHalf(Half::Left); }
bool GamepadManager::ScreenRight() const { return onHalf(Half::Right); }

bool GamepadManager::GameplayLeft() const {
  return ScreenLeft() || LeftPressed() || input::getAxis("Horizontal") < -treshold;
}

bool GamepadManager::GameplayRight() const {
  return ScreenRight() || RightPressed() || input::getAxis("Horizontal") > treshold;
}

}  // namespace zuvo
