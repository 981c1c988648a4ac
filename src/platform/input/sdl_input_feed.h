#pragma once
// Turns SDL events into input-snapshot changes. Platform-internal: only the
// engine core's event pump includes this; game code reads Input.
//
// Keys come from scancodes of key events (pushed events never change SDL's
// keyboard state array, so events are the only source). Mouse and finger
// coordinates become render pixels with a bottom-left origin. Game
// controllers are opened on device-added and closed on device-removed; the
// earliest one still attached is "joystick 1" and feeds the named inputs.
//
// Call setHints() before SDL_Init, init() after. Cost: O(1) per event plus a
// small lookup for fingers. Lifetime: holds SDL game controllers open until
// destroyed or shutdown(); must not outlive SDL.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/input.h"

union SDL_Event;

namespace zuvo {

class SdlInputFeed {
 public:
  explicit SdlInputFeed(Input& input);
  ~SdlInputFeed();
  SdlInputFeed(const SdlInputFeed&) = delete;
  SdlInputFeed& operator=(const SdlInputFeed&) = delete;

  // Touch and mouse kept apart; controllers heard without window focus.
  static void setHints();
  // Starts SDL's game-controller subsystem if needed and opens the controllers
  // already attached. Returns false (logged) when the subsystem fails: input
  // then works without controllers.
  bool init();
  void shutdown();

  void handleEvent(const SDL_Event& event);

  // Window size in SDL window coordinates, for mouse scaling into render
  // pixels (the snapshot's screen size). Size-change events update it too.
  void setWindowSize(int width, int height);
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  struct Controller;
  static void addMappingFile(const std::string& path);
  void openController(int deviceIndex);
  void closeController(std::int32_t instanceId);
  void syncPrimary();
  Vec2 mousePosition(int x, int y) const;
  Vec2 fingerPosition(float x, float y) const;
  std::uint64_t fingerSource(std::int64_t touchId, std::int64_t fingerId);

  Input& input_;
  std::vector<std::unique_ptr<Controller>> controllers_;  // in opening order
  std::map<std::pair<std::int64_t, std::int64_t>, std::uint64_t> fingers_;
  std::uint64_t nextFingerSource_ = 1;
  int windowWidth_ = 0, windowHeight_ = 0;  // 0: same as the screen size
  bool initialisedSubsystem_ = false;
};

}  // namespace zuvo
