/*
 * Turns a board page into lines of text and puts them on screen through the shared overlay
 * helpers. leaderboardRows() builds the lines and finds the player's own, open() replaces the old
 * screen and highlights that line, and Update() waits for the closing press.
 */
#include "social/leaderboard_overlay.h"

#include "common/localized_text.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace zuvo {

LeaderboardRows leaderboardRows(const services::BoardPage& page, const std::string& playerId) {
  LeaderboardRows rows;
  // The board's name is a stage key or a board's own name: shown as it is.
  rows.lines.push_back(localizedText("LEADERBOARD") + ": " + overlay::readableName(page.boardId, "leaderboard_"));
  for (const services::ScoreEntry& e : page.entries) {
    if (!playerId.empty() && e.player.id == playerId) rows.playerLine = static_cast<int>(rows.lines.size());
    rows.lines.push_back("#" + std::to_string(e.rank) + "  " + e.player.name + "  " + e.formatted);
  }
  if (page.entries.empty()) rows.lines.push_back(localizedText("NO SCORES YET"));
  return rows;
}

void LeaderboardOverlay::describe(TypeBuilder<LeaderboardOverlay>& b) { b.name("LeaderboardOverlay"); }

LeaderboardOverlay* LeaderboardOverlay::open(const services::BoardPage& page, const std::string& playerId) {
  Engine& engine = Engine::current();
  // Runs before drawing, so the old board disappears even when there is no camera for the new one.
  overlay::closeAll<LeaderboardOverlay>(engine);
  const LeaderboardRows rows = leaderboardRows(page, playerId);
  OverlayLines lines{rows.lines, {}};
  if (rows.playerLine >= 0) lines.highlighted.push_back(rows.playerLine);
  GameObject* root = overlay::draw("LeaderboardOverlay", lines, "the leaderboard " + page.boardId);
  return root ? root->addComponent<LeaderboardOverlay>() : nullptr;
}

void LeaderboardOverlay::Update() {
  if (overlay::pressedAfterOpening(armed_)) Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
