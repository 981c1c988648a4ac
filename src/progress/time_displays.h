#pragma once
// The time displays: the running round time, which turns yellow once it beats
// the stage's record (TimeTextDynamicCS); the final time on the game-over
// screen (TimeTextStatic); a stage's best-time line (HiTime).
#include <string>

#include "platform/core/component.h"
#include "platform/math/vector.h"

namespace zuvo {

class TimeTextDynamicCS : public Component {
 public:
  static void describe(TypeBuilder<TimeTextDynamicCS>& b);

  std::string format = "F2";  // not used
  Color recordtimeColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  float levelRecord = 0;  // the stage's stored best time at start
  std::string levelcode;  // stage key + "_time"
  std::string shownText;  // what the text mesh shows
  bool showingRecordColor = false;

  void Start() override;
  void Update() override;
};

class TimeTextStatic : public Component {
 public:
  static void describe(TypeBuilder<TimeTextStatic>& b);

  std::string niceTime;
  bool done = false;
  std::string shownText;

  void Start() override;
  void Update() override;
};

// The best-time line. It reads the stored best when created, and again when
// a round ends (the round manager's score step has then stored this round's
// record), so the game-over screen shows the best after this round.
class HiTime : public Component {
 public:
  static void describe(TypeBuilder<HiTime>& b);

  std::string level = "mall";
  int delay = 0;  // not used
  std::string prefix = "HIGH-SCORE ";
  std::string rank;  // not used
  std::string niceTime = "00:00.00";
  std::string levelcode;
  bool useLevelname = false;  // take the stage from the active scene
  std::string shownText;
  bool roundWasOver = false;  // the round manager's gameOver as last seen
  bool lineShown = false;     // the label shows prefix + niceTime

  void Awake() override;
  void Update() override;

 private:
  void readBest();
};

}  // namespace zuvo
