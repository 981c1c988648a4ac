// The shipped title's settings page: its buttons read the store when the
// title opens, a tap changes the stored value and the label, and the labels
// fit their plates in every language.
#include <string>

#include "csv/localization_manager.h"
#include "menus/shipped_menu_test_support.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

class SettingsPage : public ShippedMenuTest {
 protected:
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
  settings().setFloat("SFXVolume", 0.4f);
  settings().setInt("WeatherChanges", 1);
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
    EXPECT_EQ(engine.find("Setting_signIn")->getComponent<TextMesh>()->enabled(), registered == 0);
    EXPECT_EQ(engine.find("Setting_signOut")->getComponent<TextMesh>()->enabled(), registered == 1);
  }
}

TEST_F(SettingsPage, LabelsFitTheirPlatesInEveryLanguage) {
  for (int language = 0; language < 7; ++language) {
    SCOPED_TRACE(language);
    settings().setInt("Language", language);
    openSettings();
    for (const char* button : {"Setting_sfx", "Setting_music", "Setting_shadows", "Setting_weather", "Setting_signIn",
                               "Setting_signOut", "Setting_viewGlobalLB", "Setting_openURL", "Setting_cloudLoad"}) {
      TextMesh* t = engine.find(button)->getComponent<TextMesh>();
      ASSERT_GT(t->maxWidth, 0) << button;
      ASSERT_GT(t->layoutSize().x, 0) << button << " has no layout";
      EXPECT_LE(t->layoutSize().x, t->maxWidth + 0.001f) << button << ": " << t->text;
    }
  }
}

}  // namespace
}  // namespace zuvo::test
