// The shipped title's settings page: its buttons read the store when the
// title opens, a tap changes the stored value and the label, and the labels
// fit their plates in every language.
#include <string>
#include <vector>

#include "csv/localization_manager.h"
#include "menus/shipped_menu_test_support.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

// Opens the title on its settings page, taps buttons by object name, and measures label widths
// there and on three prompt scenes. The inherited fixture supplies the engine, the store and
// tap(). Values are stored before the scene is entered, and frames run after the taps before the
// results are read.
class SettingsPage : public ShippedMenuTest {
 protected:
  // alkuMenu is the page the title opens on, 0 being the settings page, so it must be set before
  // enterScene().
  void openSettings() {
    gm->alkuMenu = 0;
    enterScene("title");
    frame(2);
  }
  std::string label(const std::string& button) {
    GameObject* o = engine.find(button);
    TextMesh* t = o ? o->getComponent<TextMesh>() : nullptr;
    return t ? t->text : "<none>";
  }
};

TEST_F(SettingsPage, TapsChangeTheStoredSettingsAndTheirLabels) {
  // One tap raises the volume by 0.2, so 0.4 goes from 40% to 60%.
  settings().setFloat("SFXVolume", 0.4f);
  settings().setInt("WeatherChanges", 1);
  // Without the key the label reads CAMERA #01; the tap creates it and the label moves to #02.
  settings().deleteKey("ThirdPersonMode");
  openSettings();
  EXPECT_EQ(label("Setting_sfx"), "SFX: 40%");
  EXPECT_EQ(label("Setting_weather"), "WEATHER: ON");
  EXPECT_EQ(label("Setting_zuvocalypse"), "ZUVOCALYPSE: OFF");
  EXPECT_EQ(label("Setting_cameraMode"), "CAMERA #01");

  for (const char* button : {"Setting_sfx", "Setting_weather", "Setting_zuvocalypse", "Setting_cameraMode"}) tap(button);
  frame(12);
  EXPECT_FLOAT_EQ(settings().getFloat("SFXVolume"), 0.6f);
  EXPECT_EQ(label("Setting_sfx"), "SFX: 60%");
  EXPECT_EQ(settings().getInt("WeatherChanges"), 0);
  EXPECT_EQ(label("Setting_weather"), "WEATHER: OFF");
  EXPECT_EQ(settings().getInt("Zuvocalypse"), 1);
  EXPECT_EQ(label("Setting_zuvocalypse"), "ZUVOCALYPSE: ON");
  EXPECT_TRUE(settings().hasKey("ThirdPersonMode"));
  EXPECT_EQ(label("Setting_cameraMode"), "CAMERA #02");
}

TEST_F(SettingsPage, TheSignInSpotShowsOneOfItsTwoButtons) {
  for (int registered : {0, 1}) {
    SCOPED_TRACE(registered);
    settings().setInt("Registered", registered);
    openSettings();
    // Opposite conditions on Registered, so one of the two labels is on for 0 and the other for 1.
    // The flag is read on the TextMesh, not on the object.
    EXPECT_EQ(engine.find("Setting_signIn")->getComponent<TextMesh>()->enabled(), registered == 0);
    EXPECT_EQ(engine.find("Setting_signOut")->getComponent<TextMesh>()->enabled(), registered == 1);
  }
}

TEST_F(SettingsPage, LabelsFitTheirPlatesInEveryLanguage) {
  struct Screen {
    const char* scene;
    int page;
    std::vector<const char*> labels;
  };
  const Screen screens[] = {
      {"title", 0, {"Setting_sfx", "Setting_music", "Setting_shadows", "Setting_weather", "Setting_signIn",
                    "Setting_signOut", "Setting_viewGlobalLB", "Setting_openURL", "Setting_cloudLoad",
                    "Setting_cameraMode"}},
      {"confirmExit", 1, {"Yes_Button", "No_Button"}},
      {"agreement", 1, {"Consent_Text", "Privacy_Button", "Accept_Button"}},
      {"rateApp", 1, {"Question", "RateNow_Button", "NotNow_Button"}},
  };
  for (int language = 0; language < 7; ++language) {
    // Stored before the scene is entered, so that its labels are laid out in this language.
    settings().setInt("Language", language);
    for (const Screen& screen : screens) {
      SCOPED_TRACE(std::string(screen.scene) + " in language " + std::to_string(language));
      gm->alkuMenu = screen.page;
      enterScene(screen.scene);
      frame(2);
      for (const char* name : screen.labels) {
        GameObject* o = engine.find(name);
        ASSERT_NE(o, nullptr) << name;
        TextMesh* t = o->getComponent<TextMesh>();
        // A maxWidth of 0 or an empty layout would make the width comparison below meaningless, so
        // either one ends the test first.
        ASSERT_GT(t->maxWidth, 0) << name;
        ASSERT_GT(t->layoutSize().x, 0) << name << " has no layout";
        EXPECT_LE(t->layoutSize().x, t->maxWidth + 0.001f) << name << ": " << t->text;
      }
    }
  }
}

}  // namespace
}  // namespace zuvo::test
