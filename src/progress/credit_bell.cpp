/*
 * Rings at each bonus step of the round time and shows the credits that step added. Start takes
 * the first threshold from GeneralManager and makes the text transparent; Update compares the
 * round time with porras, calls Ring when it is reached, and fades the text. Ring moves the
 * threshold on and remembers the step count for the next difference.
 */
#include "progress/credit_bell.h"

#include <cmath>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "progress/credit_text.h"
#include "progress/economy_services.h"
#include "round/credit_bonus.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr float kRingAlpha = 1.1f;  // above 1: fully visible for the first 0.2 s of the fade
constexpr float kTiltDegrees = 5.0f;
}  // namespace

void CreditBell::describe(TypeBuilder<CreditBell>& b) {
  b.name("CreditBell")
      .field("teksti", &CreditBell::teksti)
      .field("porras", &CreditBell::porras)
      .field("fadeSpeed", &CreditBell::fadeSpeed)
      .field("rendi", &CreditBell::rendi)
      .message("Ring", &CreditBell::Ring);
}

bool CreditBell::stepsValid() const {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // bonusPorras is a divisor in Ring and also the amount the threshold grows by; at zero the
  // threshold would stand still and the bell would ring every frame.
  return gm && gm->bonusPorras > 0 && gm->bonusRajoitin > 0 && std::isfinite(gm->bonusRajoitin);
}

void CreditBell::Start() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (gm) porras = gm->bonusPorras;
  if (gm && !stepsValid()) log::warn("credits", "the round manager's bonus steps are not positive; the bell stays silent");
  kerrointaulukko.assign(10, 0);
  TextMesh* text = displayText(teksti, *this);
  if (!rendi) rendi = Ref<Renderer>(text);
  if (text) {
    tmp = text->color;
    tmp.a = 0;
    text->color = tmp;
  }
  setDisplayText(text, " ");
}

void CreditBell::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // Rings at most once a frame: if the time jumps over two steps, the second ring follows on the
  // next frame.
  if (gm && stepsValid() && gm->time >= static_cast<float>(porras)) Ring();
  TextMesh* text = teksti.get();
  if (text && text->color.a > 0) {
    tmp = text->color;
    // From 1.1 at 0.5 per second the fade lasts about 2.2 s. Alpha may end just below 0, where the
    // test above stops it.
    tmp.a -= fadeSpeed * Time::deltaTime();
    text->color = tmp;
  }
}

void CreditBell::Ring() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm || !stepsValid()) return;
  porras += gm->bonusPorras;
  tmpEuler = transform().localEulerAngles();
  tmpEuler.z = effectsRandom().Range(-kTiltDegrees, kTiltDegrees);  // a look: play keeps its stream
  transform().setLocalEulerAngles(tmpEuler);
  economySounds().Bell();
  partA = std::floor(gm->time / static_cast<float>(gm->bonusPorras));
  moneyDoubler = static_cast<int>(creditBonusSteps(gm->time, gm->bonusPorras, gm->bonusRajoitin));
  // Needs prevDoubler from the previous ring, so it must run before the assignment at the end.
  // With a bonusSumma of 750 and steps going from 1 to 3, the text shows 2250 - 750 = 1500.
  prevLisays = gm->bonusSumma * prevDoubler;
  TextMesh* text = displayText(teksti, *this);
  if (text) {
    tmp = text->color;
    tmp.a = kRingAlpha;
    text->color = tmp;
  }
  setDisplayText(text, "+" + std::to_string(gm->bonusSumma * moneyDoubler - prevLisays) + " CREDITS");
  prevDoubler = moneyDoubler;
}

}  // namespace zuvo
