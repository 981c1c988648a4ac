#pragma once
// Kooste: the collection screen. When it starts it lays out a wall of video
// tapes, one per stage (indices 0-9 in a top row 6.28 apart, 10-18 in a row
// 7.4 below, 7 apart), copied from the template tape `vhs` and dressed with
// the stage's name, cover and leaderboard icon; every vehicle display model
// of `autot` (the progress store's vehicle order) stays as it is. Stages and
// vehicles the player does not own are drawn in `lockedMat` (their mesh and
// sprite renderers; names stay readable) and lose their paint button. The
// back key returns to "title".
//
// The tape template's parts are found by name: "cover" and "lbIcon"
// (renderers taking the textures) and "levelname" (a text mesh).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class Kooste : public Component {
 public:
  static void describe(TypeBuilder<Kooste>& b);

  ObjectRef vhs;
  std::vector<ObjectRef> autot;
  std::vector<std::string> vhsColors;  // cover texture per stage index
  std::vector<std::string> lbIcons;    // icon texture per stage index
  Color lockedMat{0.32f, 0.32f, 0.34f, 1};

  void Start() override;
  void Update() override;

  // The tapes made at start, in stage index order.
  const std::vector<ObjectRef>& tapes() const { return tapes_; }

 private:
  std::vector<ObjectRef> tapes_;
};

// Dresses one tape: stage `index`'s upper-case name (character size 0.5, or
// 0.4 for names of 9 characters or more), its cover and icon textures.
void dressCollectionTape(GameObject& tape, int index, const std::string& cover, const std::string& icon);
// Gives every mesh and sprite renderer under `root` the locked look.
void lockCollectionItem(GameObject& root, Color locked);

}  // namespace zuvo
