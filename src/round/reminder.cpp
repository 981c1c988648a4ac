/*
 * Picks one hint at random on waking, and leaves the text as it was when there are fewer than two
 * options or no text mesh.
 */
#include "round/reminder.h"

#include "platform/math/random.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

void Reminder::describe(TypeBuilder<Reminder>& b) {
  b.name("Reminder").field("myText", &Reminder::myText).field("options", &Reminder::options);
}

void Reminder::Awake() {
  TextMesh* text = myText.get();
  if (options.size() <= 1 || !text) return;
  const int pick = gameRandom().Range(0, static_cast<int>(options.size()));
  text->text = options[static_cast<size_t>(pick)];
}

}  // namespace zuvo
