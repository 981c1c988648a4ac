/*
 * Swaps a scene text for its translation once, at start. The two components only choose the text
 * mesh; translateSceneText does the rest and writes the key and language it used back into their
 * fields. The manager's Awake must have run by then, or the scene's own text stays.
 */
#include "csv/lokalisaattori.h"

#include "csv/localization_manager.h"
#include "platform/text/upper_case.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/text/utf8.h"

namespace zuvo {

void Lokalisaattori::describe(TypeBuilder<Lokalisaattori>& b) {
  b.name("Lokalisaattori")
      .field("language", &Lokalisaattori::language)
      .field("key", &Lokalisaattori::key)
      .field("myText", &Lokalisaattori::myText);
}

void Lokalisaattori::Start() {
  if (!myText) myText = getComponent<TextMesh>();
  translateSceneText(*this, myText.get(), language, key);
}

void LokalisaattoriUI::describe(TypeBuilder<LokalisaattoriUI>& b) {
  b.name("LokalisaattoriUI").field("language", &LokalisaattoriUI::language).field("key", &LokalisaattoriUI::key);
}

void LokalisaattoriUI::Start() {
  myText = getComponent<TextMesh>();
  translateSceneText(*this, myText.get(), language, key);
}

void translateSceneText(const Component& owner, TextMesh* text, int& language, std::string& key) {
  if (!text) {
    log::warn("localization", owner.gameObject().name() + ": no text mesh to translate");
    return;
  }
  // The scene's text doubles as the table key, so this has to be read before the translation
  // overwrites it.
  key = toUpperText(text->text);
  language = storedLanguageOrEnglish();
  // A single space fails the length test below, so without a manager or an entry the mesh is left
  // untouched.
  std::string candidate = " ";
  if (LocalizationManager* manager = LocalizationManager::Instance.get()) {
    if (const std::string* found = manager->find(language, key)) candidate = *found;
  }
  // Counts characters, not bytes: a lone "é" is two bytes in UTF-8 but one code point, and is not
  // applied. Where no count is available, 0 stands in and the text also stays.
  if (utf8::codePointCount(candidate).value_or(0) > 1) text->text = candidate;
}

}  // namespace zuvo
