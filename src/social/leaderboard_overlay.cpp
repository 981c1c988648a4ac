#include "social/leaderboard_overlay.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input_api.h"
#include "platform/render/camera_component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

LeaderboardRows leaderboardRows(const services::BoardPage& page, const std::string& playerId) {
  LeaderboardRows rows;
  rows.lines.push_back(page.boardId);
  for (const services::ScoreEntry& e : page.entries) {
    if (!playerId.empty() && e.player.id == playerId) rows.playerLine = static_cast<int>(rows.lines.size());
    rows.lines.push_back("#" + std::to_string(e.rank) + "  " + e.player.name + "  " + e.formatted);
  }
  if (page.entries.empty()) rows.lines.push_back("-");
  return rows;
}

void LeaderboardOverlay::describe(TypeBuilder<LeaderboardOverlay>& b) { b.name("LeaderboardOverlay"); }

LeaderboardOverlay* LeaderboardOverlay::open(const services::BoardPage& page, const std::string& playerId) {
  Engine& engine = Engine::current();
  if (LeaderboardOverlay* old = engine.findObjectOfType<LeaderboardOverlay>()) engine.destroy(&old->gameObject());
  Camera* camera = Camera::main();
  if (!camera) {
    log::info("services", "no camera to show the leaderboard " + page.boardId + " on");
    return nullptr;
  }
  GameObject* root = engine.createObject("LeaderboardOverlay");
  root->transform().setParent(&camera->transform(), false);
  root->transform().setLocalPosition({0, 0, kDistance});
  const LeaderboardRows rows = leaderboardRows(page, playerId);
  const float top = kLineHeight * static_cast<float>(rows.lines.size()) * 0.5f;
  for (size_t i = 0; i < rows.lines.size(); ++i) {
    GameObject* line = engine.createObject("Line");
    line->transform().setParent(&root->transform(), false);
    line->transform().setLocalPosition({0, top - kLineHeight * static_cast<float>(i), 0});
    auto* text = line->addComponent<TextMesh>();
    text->text = rows.lines[i];
    text->characterSize = kCharacterSize;
    text->anchor = TextAnchor::MiddleCenter;
    text->alignment = TextAlignment::Center;
    text->color = static_cast<int>(i) == rows.playerLine ? kPlayerColor : Color::white();
  }
  return root->addComponent<LeaderboardOverlay>();
}

void LeaderboardOverlay::Update() {
  if (!armed_) {
    armed_ = true;
    return;
  }
  if (input::getMouseButtonDown(0)) Engine::current().destroy(&gameObject());
}

}  // namespace zuvo
