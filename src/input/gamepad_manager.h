#pragma once
// The steering of every vehicle the player drives, and the key and button
// queries of the menus and end-of-round screens. One process-wide instance
// (kept across scene loads) turns the screen halves (pointer or a single
// touch), the arrow and WASD keys and the gamepad's horizontal axis into one
// steering value in [-1, +1], eased at the active vehicle's turn rate, or
// jumping straight to -1, 0 or +1 on the stages with direct controls.
//
// It updates before the vehicles (dispatch order), so a vehicle reads this
// frame's steering. Left wins when both directions are held. Outside the
// round `steer` keeps its last value; the next vehicle's SetSteering resets it.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class GamepadManager : public Component {
 public:
  static Ref<GamepadManager> Instance;
  static void describe(TypeBuilder<GamepadManager>& b);

  float treshold = 0.1f;  // dead zone of "Horizontal" and "Vertical"
  float steer = 0;        // -1 full left .. +1 full right
  float steerSpeed = 1;   // easing rate of steer: the active vehicle's turn strength
  bool left = false;      // a left steering input was held in the last update
  bool right = false;
  bool version2 = false;  // direct steering: steer jumps to the target

  void Awake() override;
  void OnDestroy() override;
  // The steering update, only while the round runs (or the driver walks).
  void Update() override;

  // Registers the active vehicle's turn strength as the easing rate and
  // resets the steering. `kuka` (the caller's name) is not used.
  void SetSteering(float steering, const std::string& kuka);
  float getSteering() const { return steer; }
  void RuntimeSteering();

  // Axes past the dead zone, else 0.
  float Horizontal() const;
  float Vertical() const;
  // True in the frame the key goes down.
  bool Up() const;
  bool Down() const;
  bool Left() const;
  bool Right() const;
  // True while held.
  bool UpPressed() const;
  bool DownPressed() const;
  bool LeftPressed() const;
  bool RightPressed() const;
  bool ConfirmButton() const;
  bool CancelButton() const;
  bool AnyKey() const;
  // The pointer held, or exactly one touch, on the left / right half.
  bool ScreenLeft() const;
  bool ScreenRight() const;
  bool GameplayLeft() const;
  bool GameplayRight() const;
};

}  // namespace zuvo
