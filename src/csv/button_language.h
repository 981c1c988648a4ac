#pragma once
// One flag on the language screen: a tap stores its language, flashes the
// flag yellow and moves on to `whereTo`, whose texts then start in the new
// language.
#include <string>

#include "csv/kieli.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace zuvo {

class buttonLanguage : public Component {
 public:
  static void describe(TypeBuilder<buttonLanguage>& b);

  Kieli kielivalinta = Kieli::english;  // the language this button selects
  Kieli language = Kieli::english;      // the language last applied
  std::string whereTo = "title";
  bool clicked = false;
  Ref<SpriteRenderer> rendi;  // the flag; the own sprite when unset
  Color origColor = Color::white();
  Ref<AudioSource> myAudio;  // optional

  void Start() override;
  // Chooses this button's language; only the first tap counts.
  void Click();
  void Onwards();

 private:
  static Task Flash(Ref<buttonLanguage> self);
  void paint(Color color);
};

}  // namespace zuvo
