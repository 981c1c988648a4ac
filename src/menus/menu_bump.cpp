/*
 * MenuBump runs a short tween between two sizes that captureSize fixes once, and each path that
 * ends a bump puts the original size back. ButtonHighlight uses no tween: it computes its scale
 * from the clock each frame, on top of the scale read in Awake.
 */
#include "menus/menu_bump.h"

#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween_api.h"
#include "menus/menu_tween_names.h"

namespace zuvo {

void MenuBump::describe(TypeBuilder<MenuBump>& b) {
  b.name("MenuBump")
      .field("myRectangle", &MenuBump::myRectangle)
      .field("scaling", &MenuBump::scaling)
      .field("duration", &MenuBump::duration)
      .field("animateOnEnable", &MenuBump::animateOnEnable)
      .field("myLoops", &MenuBump::myLoops)
      .field("myEase", &MenuBump::myEase, menuEaseNames())
      .message("Animate", &MenuBump::Animate)
      .message("RemoveTween", &MenuBump::RemoveTween)
      .message("Settings", &MenuBump::Settings);
}

void MenuBump::captureSize() {
  // Measuring again during a bump would take a grown panel as the original: caught at 1.1, a
  // scaling of 1.15 would aim at 1.265. Changes to scaling after the first capture therefore have
  // no effect.
  if (sizeSet) return;
  if (!myRectangle) myRectangle = ObjectRef(&gameObject());
  origSize = myRectangle->transform().localScale();
  scaledSize = origSize * scaling;
  sizeSet = true;
}

void MenuBump::Start() { captureSize(); }

void MenuBump::OnEnable() {
  captureSize();
  if (animateOnEnable) Animate();
}

void MenuBump::RemoveTween() {
  tween::kill(myTween);
  myTween = {};
  // Killing a tween midway leaves the panel at an in-between scale. Without a captured size there
  // is nothing to restore, which is why Animate captures first.
  if (GameObject* o = myRectangle.get(); o && sizeSet) o->transform().setLocalScale(origSize);
}

void MenuBump::Animate() {
  captureSize();
  RemoveTween();
  GameObject* panel = myRectangle.get();
  if (!panel) return;
  TweenOptions o = menuTweenOptions(duration, myEase, myLoops, LoopType::Yoyo, true);
  // Ends on the exact original size whatever the loop count; an odd number of yoyo loops would
  // otherwise stop at scaledSize.
  o.onComplete = [self = Ref<MenuBump>(this)] {
    MenuBump* b = self.get();
    if (GameObject* r = b ? b->myRectangle.get() : nullptr) r->transform().setLocalScale(b->origSize);
  };
  myTween = tween::localScale(panel->transform(), scaledSize, o);
}

void ButtonHighlight::describe(TypeBuilder<ButtonHighlight>& b) {
  b.name("ButtonHighlight").field("skaalaus", &ButtonHighlight::skaalaus).field("nopeus", &ButtonHighlight::nopeus);
}

void ButtonHighlight::Awake() {
  const Vec3 s = transform().localScale();
  startX = s.x;
  startY = s.y;
  startZ = s.z;
}

void ButtonHighlight::Update() {
  // Maps the cosine from -1..1 to 0..1. With skaalaus 0.15 a start scale of 1 swings between 1 and
  // 1.15, and nopeus 0.9 gives a period of about 1.1 s.
  const float a = std::cos(Time::time() * nopeus * 2 * std::numbers::pi_v<float>) * 0.5f + 0.5f;
  tmp = {startX + skaalaus * a, startY + skaalaus * a, startZ + skaalaus * a};
  transform().setLocalScale(tmp);
}

}  // namespace zuvo
