// A flag on the language screen: one tap stores the language once, flashes
// and then opens the title screen.
#include <gtest/gtest.h>

#include "csv/button_language.h"
#include "localization_test_support.h"

namespace zuvo::test {
namespace {

class RecordingSounds : public Component, public RoundSounds {
 public:
  int clicks = 0;
  void Awake() override { ServiceSlot<RoundSounds>::provide(*this); }
  void OnDestroy() override { ServiceSlot<RoundSounds>::withdraw(*this); }
  void MenuClick(bool longClick) override { clicks += longClick ? 100 : 1; }
};

// Counts what reaches the disk (the engine flushes once more when it quits).
class CountingBackend : public SettingsBackend {
 public:
  explicit CountingBackend(std::shared_ptr<int> writes) : writes_(std::move(writes)) {}
  SettingMap load() override { return {}; }
  bool write(const SettingChanges&) override {
    ++*writes_;
    return true;
  }

 private:
  std::shared_ptr<int> writes_;
};

class ButtonLanguageTest : public LocalizationTest {};

TEST_F(ButtonLanguageTest, ClickStoresTheLanguageOnceFlashesAndOpensTheTitle) {
  auto writes = std::make_shared<int>(0);
  engine.setSettings(std::make_unique<SettingsStore>(std::make_unique<CountingBackend>(writes)));
  useBareScenes({"splash", "language", "title"});
  enterScene("language");
  auto* sounds = keep("Sounds")->addComponent<RecordingSounds>();
  GameObject* flag = engine.createObject("Flag");
  auto* sprite = flag->addComponent<SpriteRenderer>();
  sprite->color = Color{0.2f, 0.4f, 0.6f, 1};
  auto* button = flag->addComponent<buttonLanguage>();
  button->kielivalinta = Kieli::finnish;
  frame();
  Time::setTimeScale(0);  // a paused menu does not stop the flash

  flag->sendMessage("Click");
  EXPECT_EQ(settings().getInt("Language"), 6);
  EXPECT_EQ(settings().getInt("LanguageSet"), 1);
  EXPECT_EQ(*writes, 1);
  settings().setInt("Language", 2);
  flag->sendMessage("Click");  // ignored
  EXPECT_EQ(settings().getInt("Language"), 2);
  EXPECT_EQ(sounds->clicks, 1);
  EXPECT_EQ(*writes, 1);
  EXPECT_EQ(button->language, Kieli::finnish);
  EXPECT_EQ(sprite->color, (Color{1, 0.92156863f, 0.015686275f, 1}));

  frame(9);  // past 0.14 s
  EXPECT_EQ(sprite->color, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(engine.scenes().activeName(), "language");
  frame(7);  // past another 0.1 s
  EXPECT_EQ(engine.scenes().activeName(), "title");
}

}  // namespace
}  // namespace zuvo::test
