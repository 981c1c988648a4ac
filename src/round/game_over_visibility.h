#pragma once
// Interface elements that show or hide themselves with the round manager's
// flags: GameOverGUI (the game-over screen: the restart plate, the
// new-record badge) appears with the restart phase; GameOverHide,
// HideInGameOver and GameOverDestroy take in-round elements away at game
// over. A missing renderer or collider is skipped.
#include "platform/core/component.h"

namespace zuvo {

class Collider;
class Renderer;

class GameOverGUI : public Component {
 public:
  static void describe(TypeBuilder<GameOverGUI>& b);

  bool newRecord = false;  // the new-record badge: shown only with a new best time
  Ref<Renderer> rendi;
  Ref<Collider> colli;

  void Awake() override;
  void Update() override;
};

class GameOverHide : public Component {
 public:
  static void describe(TypeBuilder<GameOverHide>& b) { b.name("GameOverHide"); }

  Ref<Collider> colli;
  Ref<Renderer> rendi;
  bool hidden = false;

  void Start() override;
  void Update() override;
};

class HideInGameOver : public Component {
 public:
  static void describe(TypeBuilder<HideInGameOver>& b) { b.name("HideInGameOver"); }

  Ref<Renderer> rendi;
  bool hidden = false;

  void Start() override;
  void Update() override;
};

class GameOverDestroy : public Component {
 public:
  static void describe(TypeBuilder<GameOverDestroy>& b) { b.name("GameOverDestroy"); }

  Ref<Collider> colli;

  void Start() override;
  void Update() override;
};

}  // namespace zuvo
