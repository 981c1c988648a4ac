/*
 * Moves its own object, which carries the view, between the page positions in cameraSpots. Keys,
 * sticks and messages lead to Forward or Backward, which pick a page and pass it to goToPage; that
 * sets the target, and Update carries out the move. The flag moving and the countdown behind
 * clickLock keep page changes apart. The current page, mones, also decides which start button a
 * press reaches, and it is stored in GeneralManager's alkuMenu so that Awake can return to it.
 */
#include "menus/menu_scroll.h"

#include "common/advert_cover.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/input/input_api.h"
#include "platform/input/named_axes.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kPageChangeLock = 0.4f;

// A gamepad axis inside the platform's dead zone reads as centred, so a
// resting stick never turns pages.
float outsideDeadZone(float v) { return std::fabs(v) > kStickDeadZone ? v : 0.0f; }
}  // namespace

void MenuScroll::describe(TypeBuilder<MenuScroll>& b) {
  b.name("MenuScroll")
      .field("cameraSpots", &MenuScroll::cameraSpots)
      .field("targets", &MenuScroll::targets)
      .field("startButtons", &MenuScroll::startButtons)
      .field("aloitusnumero", &MenuScroll::aloitusnumero)
      .field("aloitaNollasta", &MenuScroll::aloitaNollasta)
      .field("minDist", &MenuScroll::minDist)
      .field("mainStartButton", &MenuScroll::mainStartButton)
      .message("Click", &MenuScroll::Click)
      .message("Forward", &MenuScroll::Forward)
      .message("Backward", &MenuScroll::Backward)
      .message("StartGame", &MenuScroll::StartGame)
      .message("JumpTo", &MenuScroll::JumpTo);
}

// Each page is checked here before its spot is dereferenced; goToPage itself does not check.
bool MenuScroll::pageHasSpot(int page) const {
  return page >= 0 && page < pageCount() && cameraSpots[static_cast<size_t>(page)].get() != nullptr;
}

void MenuScroll::Awake() {
  Time::setTimeScale(1);
  mones = aloitusnumero;
  if (!pageHasSpot(aloitusnumero)) {
    log::warn("menus", "MenuScroll start page " + std::to_string(aloitusnumero) + " has no camera spot; using page 0");
    // The start page is corrected along with mones because Forward wraps round to it.
    aloitusnumero = mones = 0;
  }
  // With aloitaNollasta the object stays where the scene put it. The empty list must leave here
  // too, as std::clamp below needs an upper bound no lower than 0.
  if (aloitaNollasta || pageCount() == 0) return;
  const GeneralManager* gm = GeneralManager::Instance.get();
  // A remembered page may not exist in this list: with 5 pages, 7 becomes 4.
  const int page = std::clamp(gm ? gm->alkuMenu : aloitusnumero, 0, pageCount() - 1);
  if (!pageHasSpot(page)) return;
  mones = page;
  transform().setPosition(cameraSpots[static_cast<size_t>(page)].get()->transform().position());
}

void MenuScroll::Update() {
  floater = outsideDeadZone(input::getAxis("1_X axis"));
  floater2 = outsideDeadZone(input::getAxis("1_5th axis"));
  // The lock is worked out before input is read, so a page change made in the last frame already
  // counts.
  if (clickdelay > 0) {
    clickLock = true;
    clickdelay -= Time::deltaTime();
  } else {
    clickLock = false;
  }
  // The back key ("Cancel") is the title's Escape: it asks before quitting.
  if (!advertCoversScreen()) {  // while an advert shows, the keys and sticks are its own
    const bool back = input::getKeyDown(Key::Left) || input::getKeyDown(Key::A);
    const bool on = input::getKeyDown(Key::Right) || input::getKeyDown(Key::D);
    // A stick counts for as long as it is held, not once per push, so the lock limits it to about
    // one page every 0.4 s. Backward wins when both directions are active.
    if (floater < 0 || floater2 < 0 || input::getButtonDown("joystick 1 button 4") || back) {
      Backward();
    } else if (floater > 0 || floater2 > 0 || input::getButtonDown("joystick 1 button 5") || on) {
      Forward();
    }
    if (input::getButtonDown("joystick 1 button 10") || input::getButtonDown("joystick 1 button 0")) StartGame();
  }
  if (moving) {
    transform().setPosition(target);
    if ((transform().position() - target).magnitude() < minDist) {
      transform().setPosition(target);
      moving = false;
    }
  }
}

void MenuScroll::goToPage(int page) {
  moving = true;
  clickdelay = kPageChangeLock;
  mones = page;
  target = cameraSpots[static_cast<size_t>(page)].get()->transform().position();
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->alkuMenu = mones;
}

void MenuScroll::Forward() {
  if (moving || clickLock) return;
  int next = mones + 1;
  // A page needs an entry in both lists: with 6 targets and 5 spots, pages 0 to 4 are reachable,
  // and going on from page 4 leads to aloitusnumero, which need not be 0.
  const int reachable = std::min(static_cast<int>(targets.size()), pageCount());
  if (next >= reachable) next = aloitusnumero;
  if (!pageHasSpot(next)) return;  // a page without a camera spot is refused
  goToPage(next);
}

void MenuScroll::Backward() {
  if (moving || clickLock) return;
  // Going back stops at page 0 instead of wrapping round to the last page.
  const int previous = std::max(mones - 1, 0);
  if (!pageHasSpot(previous)) return;
  goToPage(previous);
}

void MenuScroll::StartGame() {
  if (clickLock || mones <= 1) return;
  // Pages 0 and 1 have no entry in startButtons, so page 2 uses index 0 and page 4 index 2. The
  // check on mones above keeps the subtraction from going negative.
  const size_t button = static_cast<size_t>(mones - 2);
  if (button >= startButtons.size()) return;  // a page without a start button
  if (GameObject* b = startButtons[button].get()) b->sendMessage("Click");
}

void MenuScroll::Click() {
  if (clickLock) return;
  // Pages 0 and 1 share mainStartButton; later pages use their own.
  if (mones > 1) {
    StartGame();
  } else if (GameObject* b = mainStartButton.get()) {
    b->sendMessage("Click");
  }
}

// Leaves mones and alkuMenu as they are, so the next Forward or Backward counts from the last
// page, not from this position.
void MenuScroll::MoveTo(Vec3 position) {
  if (moving || clickLock) return;
  target = position;
  moving = true;
  clickdelay = kPageChangeLock;
}

// Ignores the lock and a move in progress, and takes effect at once.
void MenuScroll::JumpTo(int page) {
  if (!pageHasSpot(page)) return;
  mones = page;
  // Without this the next Update would carry out the pending move and put the object back at the
  // old target.
  moving = false;
  transform().setPosition(cameraSpots[static_cast<size_t>(page)].get()->transform().position());
  if (GeneralManager* gm = GeneralManager::Instance.get()) gm->alkuMenu = mones;
}

}  // namespace zuvo
