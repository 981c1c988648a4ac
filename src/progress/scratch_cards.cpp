/*
 * Deals shuffled prizes to the cards and settles the player's pick. Arpoja sends each card its
 * value by message, and the card keeps it hidden until a click. The clicked card locks the others
 * through Deactivate, shows its value, pays it into the progress store and finally tells the
 * reward window to accept the continue press.
 */
#include "progress/scratch_cards.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "csv/localization_manager.h"
#include "progress/credit_text.h"
#include "progress/data_manager.h"
#include "progress/mover_cs.h"
#include "progress/my_utils.h"
#include "progress/reward_window.h"

namespace zuvo {

namespace {
constexpr float kChosenScale = 1.5f;

void showRenderer(Ref<Renderer>& r, bool shown) {
  if (Renderer* renderer = r.get()) renderer->setEnabled(shown);
}
}  // namespace

std::vector<int> scratchCardPrizes() { return {1000, 3500, 7500, 12500, 50000}; }

// --- Arpoja --------------------------------------------------------------------------

void Arpoja::describe(TypeBuilder<Arpoja>& b) {
  b.name("Arpoja").field("cards", &Arpoja::cards).message("Deal", &Arpoja::Deal);
}

void Arpoja::Deal() {
  possibleValues = scratchCardPrizes();
  MyUtils::Shuffle(possibleValues);
  // Each entry takes the front prize, even an entry whose object is gone. With more than five
  // entries, the later ones get the last dealt value again.
  for (const ObjectRef& card : cards) {
    if (!possibleValues.empty()) {
      chosen = possibleValues.front();
      possibleValues.erase(possibleValues.begin());
    }
    if (GameObject* c = card.get()) c->sendMessage("SetValue", chosen);
  }
}

// --- GamblingCard ------------------------------------------------------------------

std::string scratchCardValueText(int value) {
  const std::string digits = std::to_string(value);
  // 12500 becomes "12 500". The sign test is needed because "-500" also has four characters and
  // would come out as "- 500".
  if (value < 0 || digits.size() < 4 || digits.size() > 6) return " ";
  return digits.substr(0, digits.size() - 3) + " " + digits.substr(digits.size() - 3);
}

void GamblingCard::describe(TypeBuilder<GamblingCard>& b) {
  b.name("GamblingCard")
      .field("myAudio", &GamblingCard::myAudio)
      .field("rendi", &GamblingCard::rendi)
      .field("backMat", &GamblingCard::backMat)
      .field("frontMat", &GamblingCard::frontMat)
      .field("chosenMat", &GamblingCard::chosenMat)
      .field("otherCards", &GamblingCard::otherCards)
      .field("myValue", &GamblingCard::myValue)
      .field("myText", &GamblingCard::myText)
      .field("backside", &GamblingCard::backside)
      .field("backText", &GamblingCard::backText)
      .field("subtitle", &GamblingCard::subtitle)
      .field("rewardWindow", &GamblingCard::rewardWindow)
      .message("SetValue", &GamblingCard::SetValue)
      .message("Click", &GamblingCard::Click)
      .message("Deactivate", &GamblingCard::Deactivate);
}

void GamblingCard::applyLook(Color look) {
  if (look.a < 0) return;
  if (MeshRenderer* r = rendi.get()) r->material().color = look;
}

// Leaves myValue alone, so a prize delivered by SetValue before this Start survives.
void GamblingCard::Start() {
  if (!rendi) rendi = Ref<MeshRenderer>(getComponent<MeshRenderer>());
  applyLook(backMat);
  setDisplayText(backText.get(), "");
  setDisplayText(myText.get(), "");
  setDisplayText(subtitle.get(), "");
  showRenderer(backside, true);
}

// Covers the card again but keeps clicked and won_, so a new deal does not make a used card
// pickable.
void GamblingCard::SetValue(int val) {
  setDisplayText(backText.get(), "");
  setDisplayText(myText.get(), "");
  showRenderer(backside, true);
  myValue = val;
}

void GamblingCard::Parse() { niceValue = scratchCardValueText(myValue); }

void GamblingCard::reveal() {
  // Parse must run first: both the label here and the subtitle in Click read niceValue.
  Parse();
  setDisplayText(myText.get(), niceValue);
  setDisplayText(backText.get(), "");
  showRenderer(backside, false);
}

void GamblingCard::Click() {
  if (clicked) return;
  // Set before any message goes out, so a repeated click cannot pay twice. won_ also shields this
  // card should a Deactivate reach it.
  clicked = true;
  won_ = true;
  // Deactivate sets clicked on each listed card, which is what stops a second pick; a card left
  // out of otherCards stays clickable.
  for (const ObjectRef& other : otherCards)
    if (GameObject* o = other.get(); o && o != &gameObject()) o->sendMessage("Deactivate");
  applyLook(chosenMat);
  if (AudioSource* audio = myAudio.get()) audio->Play();
  reveal();
  transform().setLocalScale(transform().localScale() * kChosenScale);
  // Has to follow reveal, which fills niceValue; 7500 reads "7 500" here.
  setDisplayText(subtitle.get(), localize("YOU WON") + ": " + niceValue + "!");
  if (DataManager* store = DataManager::Instance.get()) {
    store->GainMoney(myValue);
  } else {
    log::warn("reward", "no progress store; the card's " + std::to_string(myValue) + " credits are not paid");
  }
  // Comes last, after the payment, because it starts the countdown to leaving the scene. It runs
  // even when no store was there to pay.
  if (RewardWindow* window = rewardWindow.get()) window->Ready();
}

void GamblingCard::Deactivate() {
  if (won_) return;  // the picked card keeps its look
  // Makes Click return early, so a card revealed as a loser can no longer pay.
  clicked = true;
  if (MoverCS* mover = getComponent<MoverCS>()) mover->setEnabled(false);
  applyLook(frontMat);
  reveal();
}

}  // namespace zuvo
