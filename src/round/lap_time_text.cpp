/*
 * FormatTime sets the text and full alpha, Update lowers alpha frame by frame, and at zero Update
 * returns early until the next lap time arrives.
 */
#include "round/lap_time_text.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/render/text_mesh_component.h"
#include "progress/my_utils.h"

namespace zuvo {

void LapTimeText::describe(TypeBuilder<LapTimeText>& b) {
  b.name("LapTimeText").field("tm", &LapTimeText::tm).field("duration", &LapTimeText::duration);
}

void LapTimeText::Start() {
  if (!tm) tm = getComponent<TextMesh>();
  // Update divides by duration, so zero, negative and NaN values are replaced here.
  if (!(duration > 0)) duration = 3;
  alpha = 0;
  applyAlpha();
}

void LapTimeText::Update() {
  if (alpha <= 0) return;
  // With duration 3, a frame of 0.03 s takes 0.01 off alpha.
  alpha = std::max(0.0f, alpha - Time::deltaTime() / duration);
  applyAlpha();
}

void LapTimeText::FormatTime(float seconds) {
  if (TextMesh* text = tm.get()) text->text = MyUtils::formattedTime(seconds);
  alpha = 1;
  applyAlpha();
}

void LapTimeText::applyAlpha() {
  if (TextMesh* text = tm.get()) text->color.a = alpha;
}

}  // namespace zuvo
