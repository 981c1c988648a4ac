#pragma once
// The scratch-card screen: Arpoja deals the five prizes to the cards at
// random; the player picks one GamblingCard, which pays its value into the
// bank and reveals what the others held.
//
// Card looks are colours applied to the card's renderer (`rendi`): `backMat`
// while hidden, `chosenMat` on the picked card, `frontMat` on the others. A
// colour with negative alpha (the default) means "not set": that look is skipped.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class AudioSource;
class MeshRenderer;
class RewardWindow;

inline constexpr Color kNoCardLook{0, 0, 0, -1};

class Arpoja : public Component {
 public:
  static void describe(TypeBuilder<Arpoja>& b);

  std::vector<ObjectRef> cards;
  std::vector<int> possibleValues;
  int chosen = 0;  // last dealt value

  void Start() override { Deal(); }
  void Deal();
};

// The prizes, in the order they are shuffled from.
std::vector<int> scratchCardPrizes();

class GamblingCard : public Component {
 public:
  static void describe(TypeBuilder<GamblingCard>& b);

  Ref<AudioSource> myAudio;
  Ref<MeshRenderer> rendi;  // own renderer when unset
  Color backMat = kNoCardLook, frontMat = kNoCardLook, chosenMat = kNoCardLook;
  std::vector<ObjectRef> otherCards;
  int myValue = 1000;
  Ref<TextMesh> myText;
  Ref<Renderer> backside;
  Ref<TextMesh> backText;
  Ref<TextMesh> subtitle;
  bool clicked = false;
  Ref<RewardWindow> rewardWindow;
  std::string niceValue;

  void Start() override;
  void SetValue(int val);
  void Click();
  void Deactivate();
  // niceValue = myValue with a blank before its last three digits.
  void Parse();

 private:
  void applyLook(Color look);
  void reveal();
  bool won_ = false;
};

// 7500 -> "7 500"; values of 4, 5 or 6 digits only, any other gives " ".
std::string scratchCardValueText(int value);

}  // namespace zuvo
