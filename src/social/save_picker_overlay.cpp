/*
 * Shows a list of saved games and reports through a callback whether one was picked or the picker
 * was closed. Entries are numbered from 0: the games, then DELETE if offered, then CANCEL, and
 * each sits one line lower on screen because of the title. Keys and presses both end in choose(),
 * which answers, toggles delete mode or hands a game to the deleter. open() must fill in the
 * callbacks, names and counts before the first Update().
 */
#include "social/save_picker_overlay.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "common/localized_text.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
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

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A negative limit is raised to 0 first, since converting it to size_t would give a huge number
// and list every game.
size_t listedGames(const std::vector<services::SlotInfo>& slots, int maxGames) {
  return std::min(slots.size(), static_cast<size_t>(std::max(0, maxGames)));
}
}  // namespace

// With two games and delete offered, the lines are title, game, game, DELETE, CANCEL, so entry 2
// is DELETE and entry 3 is CANCEL. The order must match the index arithmetic in choose() and
// Update().
OverlayLines savePickerLines(const std::string& title, const std::vector<services::SlotInfo>& slots, int maxGames,
                             bool withDelete) {
  OverlayLines out;
  out.lines.push_back(localizedText(upperCase(title)));  // texts are keyed by their upper-case English
  const size_t shown = listedGames(slots, maxGames);
  for (size_t i = 0; i < shown; ++i) out.lines.push_back(slots[i].name + "  " + writtenAt(slots[i].modifiedAt));
  if (withDelete && shown > 0) out.lines.push_back(localizedText("DELETE"));
  out.lines.push_back(localizedText("CANCEL"));
  return out;
}

void SavePickerOverlay::describe(TypeBuilder<SavePickerOverlay>& b) { b.name("SavePickerOverlay"); }

SavePickerOverlay* SavePickerOverlay::open(const std::string& title, const std::vector<services::SlotInfo>& slots,
                                           int maxGames, Done done, Deleter deleter) {
  Engine& engine = Engine::current();
  overlay::closeAll<SavePickerOverlay>(engine);
  const int games = static_cast<int>(listedGames(slots, maxGames));
  GameObject* root = overlay::draw("SavePickerOverlay", savePickerLines(title, slots, maxGames, bool(deleter)),
                                   "the saved-game picker");
  if (!root) {
    // Without a camera no picker exists to answer later, so the caller is told at once that it was
    // closed.
    if (done) done(false, kClosed);
    return nullptr;
  }
  auto* picker = root->addComponent<SavePickerOverlay>();
  picker->done_ = std::move(done);
  picker->deleter_ = std::move(deleter);
  picker->games_ = games;
  picker->hasDelete_ = games > 0 && picker->deleter_;
  // The names are copied because the slot list belongs to the caller and deleting happens in a
  // later frame.
  for (int i = 0; i < games; ++i) picker->names_.push_back(slots[static_cast<size_t>(i)].name);
  // Focus starts on the first game, or on CANCEL when there are none.
  picker->focus_ = games > 0 ? 0 : games + (picker->hasDelete_ ? 1 : 0);
  picker->paint();
  return picker;
}

void SavePickerOverlay::Update() {
  // CANCEL comes last, so its number goes up by one when DELETE is present.
  const int cancel = games_ + (hasDelete_ ? 1 : 0);
  // Returns straight away because choosing can destroy this object; Escape also wins over Return
  // in the same frame.
  if (input::getKeyDown(Key::Escape)) return choose(cancel);
  if (input::getKeyDown(Key::Return)) return choose(focus_);
  if (input::getKeyDown(Key::Down)) moveFocus(1);
  if (input::getKeyDown(Key::Up)) moveFocus(-1);
  if (!overlay::pressedAfterOpening(armed_)) return;
  const Vec2 at = input::mousePosition();
  const int line = overlay::lineAt(gameObject(), at.y);
  // A press that hits no line gives -1 and is ignored as well.
  if (line >= 1) choose(line - 1);  // the title picks nothing
}

void SavePickerOverlay::moveFocus(int step) {
  // Focus stops at the first entry and at CANCEL instead of wrapping round.
  focus_ = std::clamp(focus_ + step, 0, games_ + (hasDelete_ ? 1 : 0));
  paint();
}

// The focused entry in the highlight colour, and DELETE too while it is armed.
void SavePickerOverlay::paint() {
  const std::vector<TextMesh*> texts = gameObject().getComponentsInChildren<TextMesh>();
  // Starts at 1 so the title keeps its own colour.
  for (size_t i = 1; i < texts.size(); ++i) {
    const int entry = static_cast<int>(i) - 1;
    const bool armedDelete = deleting_ && hasDelete_ && entry == games_;
    texts[i]->color = entry == focus_ || armedDelete ? overlay::kHighlight : Color::white();
  }
}

void SavePickerOverlay::choose(int index) {
  if (index >= 0 && index < games_) {
    // Outside delete mode a chosen game ends the picker; in delete mode the same choice goes to
    // the deleter instead.
    if (!deleting_) return answer(true);
    // The deleter shows the picker again with the games left; this one goes.
    Deleter deleter = deleter_;
    // The callback is handed on rather than called, so the caller is still waiting for its answer
    // while the deleter works.
    Done done = std::move(done_);
    done_ = nullptr;
    // Name and callbacks are held in locals, so the deleter call needs nothing from the picker
    // once it has been destroyed.
    const std::string name = names_[static_cast<size_t>(index)];
    Engine::current().destroy(&gameObject());
    deleter(name, std::move(done));
    return;
  }
  if (hasDelete_ && index == games_) {
    // Choosing DELETE again leaves delete mode without removing anything.
    deleting_ = !deleting_;
    paint();
    return;
  }
  answer(false);
}

void SavePickerOverlay::answer(bool selected) {
  // Moved out and cleared first, so the callback can be answered only once and runs after the
  // picker has been told to go, leaving it free to open another screen.
  Done done = std::move(done_);
  done_ = nullptr;
  Engine::current().destroy(&gameObject());
  if (done) done(selected, selected ? kSelected : kClosed);
}

}  // namespace zuvo
