#pragma once
// The selection screens' tags and overlays. Each one follows the stored
// selection every frame ("CurrentPrice", "CurrentSpecial", "PlayerCar", the
// round manager's current selection) and rewrites its text only when what it
// shows changes, so a steady screen builds no strings.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;


// A text mesh the tag writes: the own one, looked up at wake.
class SelectionTag : public Component {
 public:
  void Awake() override;

 protected:
  // Sets the text when it differs; true when it changed.
  bool show(const std::string& text);
  void showColor(Color color);
  Ref<TextMesh> label_;
};

// The price, or "?????" for a special vehicle.
class PriceTag : public SelectionTag {
 public:
  static void describe(TypeBuilder<PriceTag>& b);
  int currentPrice = 5000;
  void Update() override;

 private:
  int shownPrice_ = -1, shownSpecial_ = -1;
};

// "PRICE: n" in green or red by the bank, or for a special vehicle the
// products owned against its goal ("CURRENT PURCHASES: 7/5").
class PriceTag2 : public SelectionTag {
 public:
  static void describe(TypeBuilder<PriceTag2>& b);
  int currentPrice = 5000;
  bool affectColor = false;
  Color colorRed{1, 0, 0, 1};
  Color colorGreen{0, 1, 0, 1};
  void Update() override;

 private:
  int shownPrice_ = -1, shownSpecial_ = -1, shownCount_ = -1, shownBank_ = -1;
  std::string shownSelection_;
};

// "n/32": the vehicle's position.
class IndexTag : public SelectionTag {
 public:
  static void describe(TypeBuilder<IndexTag>& b);
  int current = 0;
  void Start() override;
  void Update() override;

 private:
  int shown_ = -1;
};

// The selection's name in capitals.
class NameTag : public SelectionTag {
 public:
  static void describe(TypeBuilder<NameTag>& b);
  void Update() override;
};

// Empty once the selection has a "Purchased" key at all, else its name in quotes.
class NameTagCS : public SelectionTag {
 public:
  static void describe(TypeBuilder<NameTagCS>& b);
  std::string current;
  void Start() override;
  void Update() override;
};

// " ", or the selection's name once it has a "Purchased" key.
class NameTagLocked : public SelectionTag {
 public:
  static void describe(TypeBuilder<NameTagLocked>& b);
  void Update() override;
};

// Makes sure a record name is stored.
class NameCheck : public Component {
 public:
  static void describe(TypeBuilder<NameCheck>& b);
  void Start() override;
};

// The lock overlay of the shown stage: `naytettava` while locked,
// `piilotettava` once it is owned.
class HideLocked : public Component {
 public:
  static void describe(TypeBuilder<HideLocked>& b);
  ObjectRef naytettava;
  ObjectRef piilotettava;
  void Update() override;
};

// Swaps two groups of objects for special vehicles.
class HideSpecial : public Component {
 public:
  static void describe(TypeBuilder<HideSpecial>& b);
  std::vector<ObjectRef> hideWhenSpecial;
  std::vector<ObjectRef> showWhenSpecial;
  void Update() override;
};

}  // namespace zuvo
