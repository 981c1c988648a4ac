#include "social/save_picker_overlay.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "common/localized_text.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

namespace {
// "2026-12-31 23:59" in UTC; "-" for a game never written.
std::string writtenAt(int64_t seconds) {
  if (seconds <= 0) return "-";
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (!gmtime_r(&t, &utc)) return "-";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
  return text;
}
}  // namespace

OverlayLines savePickerLines(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames) {
  OverlayLines out;
  std::string key = title;  // the game's texts are keyed by their upper-case English
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  out.lines.push_back(localizedText(key));
  const size_t shown = std::min(slots.size(), static_cast<size_t>(std::max(0, maxGames)));
  for (size_t i = 0; i < shown; ++i) out.lines.push_back(slots[i].name + "  " + writtenAt(slots[i].modifiedAt));
  out.lines.push_back(localizedText("CANCEL"));
  return out;
}

void SavePickerOverlay::describe(TypeBuilder<SavePickerOverlay>& b) { b.name("SavePickerOverlay"); }

SavePickerOverlay* SavePickerOverlay::open(const std::string& title, const std::vector<services::SlotInfo>& slots,
                                           int maxGames, Done done) {
  Engine& engine = Engine::current();
  overlay::closeAll<SavePickerOverlay>(engine);
  OverlayLines lines = savePickerLines(title, slots, maxGames);
  const int games = static_cast<int>(lines.lines.size()) - 2;
  if (games > 0) lines.highlighted.push_back(1);
  GameObject* root = overlay::draw("SavePickerOverlay", lines, "the saved-game picker");
  if (!root) {
    if (done) done(false, kClosed);
    return nullptr;
  }
  auto* picker = root->addComponent<SavePickerOverlay>();
  picker->done_ = std::move(done);
  picker->games_ = games;
  picker->focus_ = games > 0 ? 0 : games;
  return picker;
}

void SavePickerOverlay::Update() {
  if (input::getKeyDown(Key::Escape)) return choose(games_);
  if (input::getKeyDown(Key::Return)) return choose(focus_);
  if (input::getKeyDown(Key::Down)) moveFocus(1);
  if (input::getKeyDown(Key::Up)) moveFocus(-1);
  if (!overlay::pressedAfterOpening(armed_)) return;
  const Vec2 at = input::mousePosition();
  const int line = overlay::lineAt(gameObject(), at.x, at.y);
  if (line >= 1) choose(line - 1);  // the title picks nothing
}

void SavePickerOverlay::moveFocus(int step) {
  focus_ = std::clamp(focus_ + step, 0, games_);
  const std::vector<TextMesh*> texts = gameObject().getComponentsInChildren<TextMesh>();
  for (size_t i = 1; i < texts.size(); ++i)
    texts[i]->color = static_cast<int>(i) - 1 == focus_ ? overlay::kHighlight : Color::white();
}

void SavePickerOverlay::choose(int index) { answer(index >= 0 && index < games_); }

void SavePickerOverlay::answer(bool selected) {
  Done done = std::move(done_);
  done_ = nullptr;
  Engine::current().destroy(&gameObject());
  if (done) done(selected, selected ? kSelected : kClosed);
}

}  // namespace zuvo
