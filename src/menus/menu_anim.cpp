/*
 * Moves the tape towards `target` every frame and decides on arrival what comes next. A request
 * only sets `moving` and picks the first point; Update does the rest. Reaching the top or bottom
 * point jumps the tape to the opposite one, aims it at the middle and tells the stage menu to
 * step. Reaching the middle clears `moving`, which lets the next request in.
 */
#include "menus/menu_anim.h"

#include "menus/stage_tape_menuttaja.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/my_debug.h"
#include "platform/core/transform.h"
#include "platform/math/vector_math.h"

namespace zuvo {

void MenuAnim::describe(TypeBuilder<MenuAnim>& b) {
  b.name("MenuAnim")
      .field("targetTop", &MenuAnim::targetTop)
      .field("targetMiddle", &MenuAnim::targetMiddle)
      .field("targetBottom", &MenuAnim::targetBottom)
      .field("speed", &MenuAnim::speed)
      .field("closeDist", &MenuAnim::closeDist)
      .field("selectStage", &MenuAnim::selectStage)
      .message("Forward", &MenuAnim::Forward)
      .message("Backward", &MenuAnim::Backward);
}

void MenuAnim::Start() { target = targetMiddle; }

void MenuAnim::Forward() {
  if (moving) {
    MyDebug::Log("Cancel: forward busy");
    return;
  }
  moving = true;
  target = target.get() == targetBottom.get() ? targetMiddle : targetTop;
}

void MenuAnim::Backward() {
  if (moving) {
    MyDebug::Log("Cancel: backward busy");
    return;
  }
  moving = true;
  target = target.get() == targetTop.get() ? targetMiddle : targetBottom;
}

void MenuAnim::Update() {
  GameObject* to = target.get();
  if (!to) return;  // the tape's points are missing
  const Vec3 goal = to->transform().position();
  // The step scales with frame time: at speed 1200 a frame of 1/60 s moves the tape by at most 20
  // units.
  transform().setPosition(MoveTowards(transform().position(), goal, speed * Time::deltaTime()));
  const float d = (transform().position() - goal).magnitude();
  if (d >= closeDist) return;
  Menuttaja* menu = selectStage.get();
  if (to == targetTop.get()) {
    // The jump comes before the menu steps, so the new stage slides in from the opposite side.
    if (GameObject* bottom = targetBottom.get()) transform().setPosition(bottom->transform().position());
    target = targetMiddle;
    if (menu) menu->Forward();
  } else if (to == targetBottom.get()) {
    if (GameObject* top = targetTop.get()) transform().setPosition(top->transform().position());
    target = targetMiddle;
    if (menu) menu->Backward();
  } else if (to == targetMiddle.get()) {
    // This also runs on every idle frame, holding the tape exactly on the middle point.
    moving = false;
    transform().setPosition(goal);
    target = targetMiddle;
  }
}

}  // namespace zuvo
