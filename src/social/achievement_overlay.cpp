/*
 * Builds the achievement list as text lines and shows it as an overlay that a press closes.
 * achievementLines joins the id table with the platform's states, sorts the rows by progress and
 * cuts them to the row limit; open replaces any earlier overlay, draws those lines and attaches
 * the component that waits for the press. The counts are taken before the cut, so the title covers
 * rows that are not shown.
 */
#include "social/achievement_overlay.h"

#include <algorithm>
#include <cmath>

#include "common/localized_text.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace zuvo {

namespace {
struct AchievementRow {
  std::string name;
  bool completed = false;
  double percent = 0;
  int order = 0;  // done first, then under way, then untouched
};
}  // namespace

// Rows come from the id table first, then from states no table entry claimed, which `listed` keeps
// track of. With 14 rows, 3 of them done, and a limit of 12, the title ends in "3/14", twelve rows
// follow and the last line is "+2".
OverlayLines achievementLines(const services::ServiceIdTable& ids,
                              const std::vector<services::AchievementState>& states, size_t maxRows) {
  std::vector<AchievementRow> rows;
  std::vector<bool> listed(states.size(), false);
  // A null state means the platform reported nothing for this achievement; the row keeps 0 percent
  // and sorts with the untouched ones.
  const auto add = [&rows](std::string name, const services::AchievementState* s) {
    AchievementRow row{std::move(name)};
    if (s) {
      row.completed = s->completed;
      row.percent = std::clamp(s->percent, 0.0, 100.0);
    }
    row.order = row.completed ? 0 : row.percent > 0 ? 1 : 2;
    rows.push_back(std::move(row));
  };
  for (const auto& [constant, settings] : ids.achievements()) {
    const services::AchievementState* state = nullptr;
    // The search does not stop at a match: every state with this id is marked as listed, so none
    // returns as an extra row, and the last one supplies the values.
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].id == settings.id) {
        state = &states[i];
        listed[i] = true;
      }
    add(overlay::readableName(constant, "achievement_"), state);
  }
  for (size_t i = 0; i < states.size(); ++i)
    if (!listed[i]) add(overlay::readableName(states[i].id, "achievement_"), &states[i]);
  // The sort must be stable: within each group the rows keep the order in which they were added,
  // so unclaimed states stay behind table entries.
  std::stable_sort(rows.begin(), rows.end(), [](const AchievementRow& a, const AchievementRow& b) { return a.order < b.order; });

  const size_t done = static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.completed; }));
  OverlayLines out;
  out.lines.push_back(localizedText("ACHIEVEMENTS") + "  " + std::to_string(done) + "/" + std::to_string(rows.size()));
  for (size_t i = 0; i < rows.size() && i < maxRows; ++i) {
    const AchievementRow& r = rows[i];
    if (r.completed) out.highlighted.push_back(static_cast<int>(out.lines.size()));
    // Rounding down keeps an unfinished achievement from reading as full: 99.9 shows "99%".
    const std::string state = r.completed ? localizedText("DONE")
                                          : std::to_string(static_cast<int>(std::floor(r.percent))) + "%";
    out.lines.push_back(r.name + "  " + state);
  }
  if (rows.size() > maxRows) out.lines.push_back("+" + std::to_string(rows.size() - maxRows));
  if (rows.empty()) out.lines.push_back("-");
  return out;
}

void AchievementOverlay::describe(TypeBuilder<AchievementOverlay>& b) { b.name("AchievementOverlay"); }

// Older overlays are closed first, so that one is open at a time. The component is added only when
// drawing gave an object, and it is what makes the overlay close on a press.
AchievementOverlay* AchievementOverlay::open(const services::ServiceIdTable& ids,
                                             const std::vector<services::AchievementState>& states) {
  Engine& engine = Engine::current();
  overlay::closeAll<AchievementOverlay>(engine);
  GameObject* root = overlay::draw("AchievementOverlay", achievementLines(ids, states, kMaxRows), "the achievements");
  return root ? root->addComponent<AchievementOverlay>() : nullptr;
}

void AchievementOverlay::Update() {
  if (overlay::pressedAfterOpening(armed_)) Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
