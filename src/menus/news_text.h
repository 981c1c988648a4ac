#pragma once
// A newspaper headline for the title: chosen by the active stage (the mall's
// for any scene not listed), or built from the stored record name; with the
// Zuvocalypse mode on, the doomsday line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;

class NewsText : public Component {
 public:
  static void describe(TypeBuilder<NewsText>& b);

  float delay = 6;  // not used
  int linenumber = 0;
  Ref<TextMesh> teksti;
  bool usePlayerName = false;
  std::vector<std::string> news;
  int scorecheck = 0;  // not used
  std::string namecache;
  bool isDesert = false, isAirport = false, isFinland = false, isMoon = false;

  void Start() override;
};

// The headlines of a stage key, first one shown ("mall"'s for any other key).
std::vector<std::string> newsHeadlines(std::string_view stage);

}  // namespace zuvo
