/*
 * Small components that poll the settings store and the round manager each frame and turn what
 * they find into text, colours or visible objects. The text tags build on SelectionTag: its Awake
 * finds the mesh, so it must run before Start or Update, and their text goes through show(), which
 * skips equal strings. Polling means that code changing the selection only has to store the new
 * values. The two name tags that depend on ownership ask whether a "Purchased" key exists, while
 * HideLocked asks productOwned().
 */
#include "menus/selection_tags.h"

#include <cctype>

#include "common/localized_text.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh_component.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "round/general_manager.h"

namespace zuvo {

namespace {
constexpr std::string_view kTagCurrentPrice = "CurrentPrice";
constexpr std::string_view kTagCurrentSpecial = "CurrentSpecial";

SettingsStore& tagSettings() { return Engine::current().settings(); }

const std::string& tagSelectionKey() {
  // Gives callers a valid reference to an empty name while there is no round manager.
  static const std::string kNone;
  const GeneralManager* gm = GeneralManager::Instance.get();
  return gm ? gm->currentSelection : kNone;
}

// Tests that the key exists, not its value, so a stored 0 counts as present too.
bool tagKeyPresent(const std::string& selection) {
  // A short buffer reused between frames: the key is built without a new allocation.
  static std::string key;
  key.assign(selection).append("Purchased");
  return tagSettings().hasKey(key);
}

// The goal a special vehicle's unlock count is shown against, or null.
const char* specialVehicleGoal(const std::string& selection) {
  // The comparison is exact, so a name in another case has no goal.
  if (selection == "DUMMY") return "/15";
  if (selection == "PLANE") return "/10";
  if (selection == "TRUCK") return "/5";
  return nullptr;
}

void setTagObjectActive(const ObjectRef& ref, bool on) {
  if (GameObject* o = ref.get()) o->setActive(on);
}
}  // namespace

void SelectionTag::Awake() { label_ = getComponent<TextMesh>(); }

bool SelectionTag::show(const std::string& text) {
  TextMesh* t = label_.get();
  // A missing mesh gives false just like equal text, so callers need no check of their own.
  if (!t || t->text == text) return false;
  t->text = text;
  return true;
}

void SelectionTag::showColor(Color color) {
  if (TextMesh* t = label_.get()) t->color = color;
}

void PriceTag::describe(TypeBuilder<PriceTag>& b) { b.name("PriceTag").field("currentPrice", &PriceTag::currentPrice); }

void PriceTag::Update() {
  // Reduced to 0 or 1 so that it can be compared with `shownSpecial_`, whose -1 means nothing has
  // been shown yet.
  const int special = tagSettings().getInt(kTagCurrentSpecial) > 0 ? 1 : 0;
  currentPrice = tagSettings().getInt(kTagCurrentPrice);
  if (special == shownSpecial_ && currentPrice == shownPrice_) return;
  shownSpecial_ = special;
  shownPrice_ = currentPrice;
  show(special ? std::string("?????") : std::to_string(currentPrice));
}

void PriceTag2::describe(TypeBuilder<PriceTag2>& b) {
  b.name("PriceTag2")
      .field("currentPrice", &PriceTag2::currentPrice)
      .field("affectColor", &PriceTag2::affectColor)
      .field("colorRed", &PriceTag2::colorRed)
      .field("colorGreen", &PriceTag2::colorGreen);
}

void PriceTag2::Update() {
  const int special = tagSettings().getInt(kTagCurrentSpecial) > 0 ? 1 : 0;
  currentPrice = tagSettings().getInt(kTagCurrentPrice);
  const int bank = tagSettings().getInt(keys::kTotalMoney);
  const DataManager* data = DataManager::Instance.get();
  // Asked for only with a special vehicle and 0 otherwise, so new unlocks cause no rewrite while
  // an ordinary price is shown.
  const int count = special && data ? data->unlockedCount() : 0;
  const std::string& selection = tagSelectionKey();
  // The bank is compared because it decides the colour, and the selection because it decides the
  // goal: two specials can have the same price and count but different goals.
  if (special == shownSpecial_ && currentPrice == shownPrice_ && bank == shownBank_ && count == shownCount_ &&
      selection == shownSelection_)
    return;
  shownSpecial_ = special;
  shownPrice_ = currentPrice;
  shownBank_ = bank;
  shownCount_ = count;
  shownSelection_ = selection;
  if (!special) {
    show(localizedText("PRICE") + ": " + std::to_string(currentPrice));
    // A bank that just covers the price is enough: with a price of 5000, 5000 credits give
    // `colorGreen` and 4999 give `colorRed`.
    if (affectColor) showColor(bank >= currentPrice ? colorGreen : colorRed);
    return;
  }
  // With "PLANE" selected and 7 products unlocked the line ends in "7/10". The count is not capped
  // at the goal.
  if (const char* goal = specialVehicleGoal(selection))
    show(localizedText("CURRENT PURCHASES") + ": " + std::to_string(count) + goal);
}

void IndexTag::describe(TypeBuilder<IndexTag>& b) { b.name("IndexTag"); }

// Clears the text set in the scene until the first Update writes the position.
void IndexTag::Start() { show(""); }

void IndexTag::Update() {
  // The stored index counts from 0: 0 shows "1/32" and 31 shows "32/32".
  current = tagSettings().getInt(keys::kPlayerCar) + 1;
  if (current == shown_) return;
  shown_ = current;
  show(std::to_string(current) + "/32");
}

void NameTag::describe(TypeBuilder<NameTag>& b) { b.name("NameTag"); }

void NameTag::Update() {
  const std::string& selection = tagSelectionKey();
  const TextMesh* t = label_.get();
  // The text is read directly below, so the mesh has to be checked here and not left to show().
  if (!t) return;
  // Compared character by character so nothing is built while the name stays.
  bool same = t->text.size() == selection.size();
  // The sizes are compared first, so the loop never reads past the shorter string. The cast keeps
  // std::toupper defined for negative char values.
  for (size_t k = 0; same && k < selection.size(); ++k)
    same = t->text[k] == static_cast<char>(std::toupper(static_cast<unsigned char>(selection[k])));
  if (same) return;
  std::string name;
  for (char c : selection) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  show(name);
}

void NameTagCS::describe(TypeBuilder<NameTagCS>& b) { b.name("NameTagCS"); }

void NameTagCS::Start() { show(""); }

void NameTagCS::Update() {
  const std::string& selection = tagSelectionKey();
  const bool owned = tagKeyPresent(selection);
  // Besides the name, this checks that the label is empty exactly when the key exists. A purchase
  // therefore clears the name on the next frame, although the selection has not changed.
  if (selection == current && label_ && (owned ? label_->text.empty() : !label_->text.empty())) return;
  current = selection;
  show(owned ? std::string() : "\"" + selection + "\"");
}

void NameTagLocked::describe(TypeBuilder<NameTagLocked>& b) { b.name("NameTagLocked"); }

void NameTagLocked::Update() {
  const std::string& selection = tagSelectionKey();
  const TextMesh* t = label_.get();
  if (!t) return;
  if (!tagKeyPresent(selection)) {
    if (t->text != " ") show(" ");
  } else if (t->text != selection) {
    show(selection);
  }
}

void NameCheck::describe(TypeBuilder<NameCheck>& b) { b.name("NameCheck"); }

void NameCheck::Start() {
  SettingsStore& s = tagSettings();
  // An existing record name is kept; otherwise the player name is copied, and the literal is used
  // when neither is stored.
  if (!s.hasKey(keys::kRecordName))
    s.setString(keys::kRecordName, s.hasKey(keys::kPlayerName) ? s.getString(keys::kPlayerName) : "Player name");
  s.save();
}

void HideLocked::describe(TypeBuilder<HideLocked>& b) {
  b.name("HideLocked").field("naytettava", &HideLocked::naytettava).field("piilotettava", &HideLocked::piilotettava);
}

void HideLocked::Update() {
  const GeneralManager* gm = GeneralManager::Instance.get();
  // Without a round manager the stage counts as locked, so `naytettava` is shown.
  const bool owned = gm && productOwned(gm->currentStage);
  setTagObjectActive(naytettava, !owned);
  setTagObjectActive(piilotettava, owned);
}

void HideSpecial::describe(TypeBuilder<HideSpecial>& b) {
  b.name("HideSpecial")
      .field("hideWhenSpecial", &HideSpecial::hideWhenSpecial)
      .field("showWhenSpecial", &HideSpecial::showWhenSpecial);
}

void HideSpecial::Update() {
  const bool special = tagSettings().getInt(kTagCurrentSpecial) > 0;
  // Applied every frame without comparing, so a change made to these objects elsewhere lasts until
  // the next Update at most. Unset references are skipped.
  for (const ObjectRef& o : hideWhenSpecial) setTagObjectActive(o, !special);
  for (const ObjectRef& o : showWhenSpecial) setTagObjectActive(o, special);
}

}  // namespace zuvo
