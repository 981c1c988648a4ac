#pragma once
// The pause menu's next-song button: its text reads "SONG #03" for track 3
// (the word localized), and "Click" plays the next track on the music object
// (tagged "Audio"), wrapping after the last.
//
// The text is set at start and then, unless disableIfNotPaused is set while
// the round is not paused, whenever the stored "TrackNum" changes.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace zuvo {

class TextMesh;

class ButtonNextSong : public Component {
 public:
  static void describe(TypeBuilder<ButtonNextSong>& b);

  std::vector<std::string> materials;  // scene; not used
  Ref<TextMesh> teksti;                // the label; its own text mesh when unset
  bool disableIfNotPaused = false;     // scene

  void Start() override;
  void Update() override;
  void Click();

 private:
  void refresh();
  int shown_ = -1;  // the track number the label shows
};

}  // namespace zuvo
