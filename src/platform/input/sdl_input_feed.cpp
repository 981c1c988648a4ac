/*
 * Translates SDL events into calls on the snapshot behind input_. handleEvent sorts events by
 * type, and small lookups turn SDL codes into keys, buttons and directions, dropping codes they do
 * not list. Open controllers sit in controllers_ in opening order; button and axis events count
 * only when they come from the front one, and syncPrimary reads the current state of a controller
 * that newly takes that place. Window size and the snapshot's screen size together scale mouse
 * positions, while finger positions need only the screen size.
 */
#include "platform/input/sdl_input_feed.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace zuvo {
namespace {
constexpr const char* kTag = "input";

std::optional<Key> keyFromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_P: return Key::P;
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    default: return std::nullopt;
  }
}

// SDL controller button -> "joystick 1 button N"; the D-pad is an axis here.
std::optional<int> joystickButtonNumber(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    case SDL_CONTROLLER_BUTTON_START: return 10;
    default: return std::nullopt;
  }
}

std::optional<DpadDirection> dpadDirection(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return DpadDirection::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return DpadDirection::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return DpadDirection::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return DpadDirection::Right;
    default: return std::nullopt;
  }
}

// The two lookups share no button, so at most one setter runs. A button found in neither is
// ignored.
void applyButton(InputState& s, int button, bool pressed) {
  if (const auto n = joystickButtonNumber(button)) s.setJoystickButton(*n, pressed);
  else if (const auto d = dpadDirection(button)) s.setDpad(*d, pressed);
}

// Sticks report y down-positive; the snapshot keeps up positive.
void applyAxis(InputState& s, int axis, Sint16 raw) {
  // Sint16 reaches -32768, and -32768 / 32767 is slightly below -1, so the clamp keeps full left
  // or up travel at exactly -1. Dividing by 32767 lets the positive end reach exactly 1.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: s.setControllerAxis(ControllerAxis::LeftX, v); break;
    case SDL_CONTROLLER_AXIS_LEFTY: s.setControllerAxis(ControllerAxis::LeftY, -v); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: s.setControllerAxis(ControllerAxis::RightX, v); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: s.setControllerAxis(ControllerAxis::RightY, -v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: s.setControllerAxis(ControllerAxis::TriggerLeft, v); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: s.setControllerAxis(ControllerAxis::TriggerRight, v); break;
    default: break;
  }
}

int pointerButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// Pairs an open handle with its instance id. Button, axis and removal events carry that id, not
// the device index used for opening.
struct SdlInputFeed::Controller {
  SDL_GameController* handle = nullptr;
  SDL_JoystickID id = -1;
};

SdlInputFeed::SdlInputFeed(Input& input) : input_(input) {}

SdlInputFeed::~SdlInputFeed() { shutdown(); }

void SdlInputFeed::setHints() {
  // With these two hints off, SDL does not make mouse events from touches or touches from the
  // mouse. Otherwise one press would arrive twice, as a finger and as a button. handleEvent also
  // skips events marked with the synthetic ids.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
}

bool SdlInputFeed::init() {
  setHints();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      log::warn(kTag, std::string("game controllers unavailable: ") + SDL_GetError());
      return false;
    }
    // Remembers that this object started the subsystem, so shutdown() quits it only then and
    // leaves one started elsewhere running.
    initialisedSubsystem_ = true;
  }
  // Mappings go in before the loop below because SDL_IsGameController is true only for devices
  // that have a mapping; a pad known only from this file would otherwise be passed over.
  addMappingFile(assetRoot() + "/input/gamecontrollerdb.txt");
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) openController(i);
  return true;
}

// Extra controller mappings in SDL's game controller database format, when the
// game data carries a file of them (SDL's built-in database covers the
// common pads; this adds others without a rebuild).
void SdlInputFeed::addMappingFile(const std::string& path) {
  // A missing file is normal and returns without a warning; only a file that can be read but not
  // parsed by SDL is reported.
  if (!readFile(path)) return;
  const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
  if (added < 0) {
    log::warn(kTag, "cannot read controller mappings from " + path + ": " + SDL_GetError());
    return;
  }
  log::info(kTag, std::to_string(added) + " controller mappings added from " + path);
}

// Can run twice, as when the destructor follows an explicit call: the list is then empty and the
// flag is cleared. Handles are closed before the subsystem that owns them quits.
void SdlInputFeed::shutdown() {
  const bool hadControllers = !controllers_.empty();
  for (auto& c : controllers_) SDL_GameControllerClose(c->handle);
  controllers_.clear();
  if (hadControllers) input_.state().releaseController();
  if (initialisedSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    initialisedSubsystem_ = false;
  }
}

void SdlInputFeed::openController(int deviceIndex) {
  // The device index can shift as pads come and go, while the instance id stays fixed for one
  // connection, so duplicates are found by id. SDL returns -1 for an index that is no longer
  // valid.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  const bool known = std::any_of(controllers_.begin(), controllers_.end(), [id](const auto& c) { return c->id == id; });
  if (known || id < 0) return;  // the added event for a controller opened at init
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    log::warn(kTag, std::string("cannot open game controller: ") + SDL_GetError());
    return;
  }
  auto c = std::make_unique<Controller>();
  c->handle = handle;
  c->id = id;
  controllers_.push_back(std::move(c));
  log::info(kTag, std::string("game controller connected: ") + (SDL_GameControllerName(handle) ? SDL_GameControllerName(handle) : "?"));
  // Only the first pad is read at once. Later ones wait in the list until those ahead of them are
  // closed.
  if (controllers_.size() == 1) syncPrimary();
}

void SdlInputFeed::closeController(std::int32_t instanceId) {
  const auto it = std::find_if(controllers_.begin(), controllers_.end(),
                               [instanceId](const auto& c) { return c->id == instanceId; });
  if (it == controllers_.end()) return;
  // Taken before erase(), which invalidates the iterator.
  const bool wasPrimary = it == controllers_.begin();
  SDL_GameControllerClose((*it)->handle);
  controllers_.erase(it);
  log::info(kTag, "game controller disconnected");
  if (wasPrimary) {
    // Releasing comes first because syncPrimary() applies only buttons that are down; one held on
    // the removed pad would otherwise stay pressed. With no pad left, everything stays released.
    input_.state().releaseController();
    syncPrimary();
  }
}

// Reads the new "joystick 1" as it is now, so held buttons carry over.
void SdlInputFeed::syncPrimary() {
  if (controllers_.empty()) return;
  SDL_GameController* gc = controllers_.front()->handle;
  InputState& s = input_.state();
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (SDL_GameControllerGetButton(gc, static_cast<SDL_GameControllerButton>(b))) applyButton(s, b, true);
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
    applyAxis(s, a, SDL_GameControllerGetAxis(gc, static_cast<SDL_GameControllerAxis>(a)));
}

void SdlInputFeed::setWindowSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    log::warn(kTag, "window size " + std::to_string(width) + "x" + std::to_string(height) + " is not positive; ignored");
    return;
  }
  windowWidth_ = width;
  windowHeight_ = height;
}

// Scales window coordinates to render pixels and flips y. With a 640x360 window and a 1280x720
// screen, (320, 359) becomes (640, 0) and (320, 0) becomes (640, 718). Until a window size is
// known the screen size stands in, giving a scale of 1.
Vec2 SdlInputFeed::mousePosition(int x, int y) const {
  const InputState& s = input_.state();
  const float rw = static_cast<float>(s.screenWidth()), rh = static_cast<float>(s.screenHeight());
  const float ww = windowWidth_ > 0 ? static_cast<float>(windowWidth_) : rw;
  const float wh = windowHeight_ > 0 ? static_cast<float>(windowHeight_) : rh;
  // Row 0 is the top in SDL; the bottom row becomes y = 0.
  return {static_cast<float>(x) * rw / ww, (wh - 1.0f - static_cast<float>(y)) * rh / wh};
}

// SDL gives finger positions as fractions of the window, so the window size is not needed: y =
// 0.25 on a 720-pixel screen becomes 540.
Vec2 SdlInputFeed::fingerPosition(float x, float y) const {
  const InputState& s = input_.state();
  return {x * static_cast<float>(s.screenWidth()), (1.0f - y) * static_cast<float>(s.screenHeight())};
}

// Gives each device and finger pair a number from a rising counter at its first event. handleEvent
// erases the pair on lift, so a finger id that SDL reuses gets a new number and is not taken for
// the earlier touch.
std::uint64_t SdlInputFeed::fingerSource(std::int64_t touchId, std::int64_t fingerId) {
  const auto key = std::make_pair(touchId, fingerId);
  const auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  return fingers_[key] = nextFingerSource_++;
}

void SdlInputFeed::handleEvent(const SDL_Event& e) {
  InputState& s = input_.state();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat of a held key is dropped, so only real presses and releases reach the
      // snapshot.
      if (e.key.repeat) break;
      if (const auto key = keyFromScancode(e.key.keysym.scancode)) s.setKey(*key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) s.mouseMoved(mousePosition(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (const int b = pointerButton(e.button.button); b >= 0)
        s.mouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, mousePosition(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const std::uint64_t source = fingerSource(e.tfinger.touchId, e.tfinger.fingerId);
      const Vec2 at = fingerPosition(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) {
        s.touchDown(source, at);
      } else if (e.type == SDL_FINGERMOTION) {
        s.touchMoved(source, at);
      } else {
        s.touchUp(source, at);
        // Erased only after touchUp(), which needs the number this finger has had since it landed.
        fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
      }
      break;
    }
    // In an added event, which is a device index; in a removed event it is an instance id, hence
    // the different parameters of the two calls.
    case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!controllers_.empty() && e.cbutton.which == controllers_.front()->id)
        applyButton(s, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (!controllers_.empty() && e.caxis.which == controllers_.front()->id) applyAxis(s, e.caxis.axis, e.caxis.value);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setWindowSize(e.window.data1, e.window.data2);
      break;
    default: break;
  }
}

}  // namespace zuvo
