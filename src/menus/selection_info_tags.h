#pragma once
// Lines of the selection screens and the title's stage pages that are not the
// shown product's own tags: a stage's best time, the bank, and how many of
// the shown vehicle set are owned. Each rewrites its text only on a change.
#include <string>

#include "menus/selection_tags.h"

namespace zuvo {

// "BEST TIME: 01:02.50" for `stage` (localized label).
class StageBestTime : public SelectionTag {
 public:
  static void describe(TypeBuilder<StageBestTime>& b);
  std::string stage = "mall";
  void Update() override;

 private:
  float shown_ = -1;
  std::string key_;  // stage + "_time", made once
};

// "CURRENT CREDITS: 12345": the stored bank.
class BankTag : public SelectionTag {
 public:
  static void describe(TypeBuilder<BankTag>& b);
  void Update() override;

 private:
  int shown_ = -1;
};

// "OWNED: 3/32": owned vehicles of the set the vehicle screen shows.
class OwnedCountTag : public SelectionTag {
 public:
  static void describe(TypeBuilder<OwnedCountTag>& b);
  void Update() override;

 private:
  int shown_ = -1, shownSet_ = -1;
};

}  // namespace zuvo
