#pragma once
// The statistics manager: best time and last leaderboard rank per stage index,
// kept in memory during a run and read from the stored settings at start
// ("<i>highscore", "<i>lastRank", "lastPlayedStage"); written back only by Save.
#include <vector>

#include "platform/core/component.h"
#include "common/stage_catalogue.h"

namespace zuvo {

class ScoreManager : public Component {
 public:
  struct Statistiikka {
    float highscore = 0;  // best time in seconds
    int lastRank = 0;     // last known leaderboard rank
  };

  static Ref<ScoreManager> Instance;
  static void describe(TypeBuilder<ScoreManager>& b);

  std::vector<Statistiikka> statistiikka = std::vector<Statistiikka>(kStageCount);  // one per stage index
  int lastPlayedStage = 0;

  void Awake() override;
  void OnDestroy() override;

  // Indices outside the table are ignored (a negative one too).
  void setHighscore(int stage, float h);
  void setLastRank(int stage, int r);
  // 999999 when the index is outside the table or the rank is 0 or less.
  int getLastRank(int stage) const;
  void SetLastPlayedStage(int x);

  void Save();
  void DeleteAll();
  void DebugMaxValues();

 private:
  bool inTable(int stage) const { return stage >= 0 && stage < static_cast<int>(statistiikka.size()); }
  void loadFromSettings();
};

}  // namespace zuvo
