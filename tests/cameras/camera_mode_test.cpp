// The stored camera mode: which camera a stage starts with, switching and
// storing it, and the interface that follows it.
#include "cameras/button_pause_third_person_mode.h"
#include "cameras/billboards.h"
#include "cameras/third_person_cam_hide_gui.h"
#include "cameras/third_person_mode.h"

#include "camera_test_support.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo::test {
namespace {

// Sets up the classic and chase cameras as a stage does and checks that exactly the stored one
// renders, that switching updates the store, and that labels, items and billboards follow it. The
// mode is stored by the presence of the ThirdPersonMode key and not by its value: the chase camera
// is on when the key exists, even though it holds 0, and deleting the key brings the classic
// camera back. Tests therefore use setInt with 0 to select chase and deleteKey to leave it.
class CameraMode : public CameraTest {
 protected:
  // The classic rig with its orthographic camera, and the interface root with
  // the mode switch, as a stage sets them up.
  ThirdPersonMode* stage() {
    GameObject* rig = engine.createObject("mainCamRoot");
    classic = camera("Main Camera", {0, 24, -17}, true, &rig->transform());
    GameObject* gui = engine.createObject("GUI");
    // Inactive while mainCam and thirdPersonCam are filled in, so the switch does not wake without
    // its cameras. The frame after activation lets it apply the stored mode before the caller
    // looks.
    gui->setActive(false);
    ThirdPersonMode* mode = gui->addComponent<ThirdPersonMode>();
    mode->mainCam = rig;
    mode->thirdPersonCam = engine.scenes().loadTemplate("chase_cam");
    gui->setActive(true);
    frame();
    return mode;
  }
  // Call it only after stage(), as it follows thirdKamera without a check.
  Camera* chase(const ThirdPersonMode& mode) { return mode.thirdKamera->getComponentInChildren<Camera>(true); }

  // Set anew by each stage() call; it points into the current scene, so do not use it after
  // entering another one.
  Camera* classic = nullptr;
};

TEST_F(CameraMode, AStageStartsInTheStoredMode) {
  struct Case {
    const char* what;
    bool chaseStored;
    int shadows;
    bool chaseOn;
    // The exact calls expected, in order. An empty list means the quality was never set, which
    // differs from setting it to the level it already had.
    std::vector<int> qualityLevels;
  };
  const Case cases[] = {
      {"classic, shadows off", false, 0, false, {0}},
      {"classic, shadows on", false, 1, false, {1}},
      {"chase, shadows on", true, 1, true, {1}},
      {"chase, shadows off: the quality is left alone", true, 0, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enterScene("mall");
    startRound();
    // The recorder keeps its list from one case to the next, so without this the levels of earlier
    // cases would be counted again.
    quality->levels.clear();
    if (c.chaseStored) settings().setInt("ThirdPersonMode", 0);
    else settings().deleteKey("ThirdPersonMode");
    settings().setInt("Shadows", c.shadows);
    ThirdPersonMode* mode = stage();
    ASSERT_TRUE(mode->thirdKamera);
    EXPECT_EQ(mode->modeEnabled, c.chaseOn);
    EXPECT_EQ(classic->enabled(), !c.chaseOn);
    EXPECT_EQ(chase(*mode)->enabled(), c.chaseOn);
    EXPECT_EQ(quality->levels, c.qualityLevels);
    // Both cameras are made known to the round manager whichever one is on, since billboards
    // choose between them later.
    EXPECT_EQ(gm->classicCam.get(), &classic->gameObject());
    EXPECT_EQ(gm->chaseCam.get(), &chase(*mode)->gameObject());
  }
}

TEST_F(CameraMode, TurningTheChaseCameraOnStoresItAndMarksItOnceTried) {
  ThirdPersonMode* mode = stage();
  EXPECT_FALSE(settings().hasKey("ThirdPersonModeActivated"));
  // Sent by name here and called directly below, so both ways of reaching the switch are covered.
  mode->gameObject().sendMessage("VaihdaKamera", true);
  EXPECT_TRUE(settings().hasKey("ThirdPersonMode"));
  EXPECT_EQ(settings().getInt("ThirdPersonMode"), 0);
  EXPECT_EQ(settings().getInt("ThirdPersonModeActivated"), 1);
  EXPECT_TRUE(chase(*mode)->enabled());
  EXPECT_FALSE(classic->enabled());
  mode->VaihdaKamera(false);
  EXPECT_FALSE(settings().hasKey("ThirdPersonMode"));
  // The two keys have different lives: ThirdPersonMode goes when the chase camera is turned off,
  // while the Activated key stays.
  EXPECT_EQ(settings().getInt("ThirdPersonModeActivated"), 1) << "never cleared";
  EXPECT_TRUE(classic->enabled());
  EXPECT_FALSE(chase(*mode)->enabled());
}

TEST_F(CameraMode, TheLastCameraOfEachHierarchyIsSwitched) {
  GameObject* rig = engine.createObject("mainCamRoot");
  Camera* first = camera("Helper", {0, 0, 0}, true, &rig->transform());
  Camera* last = camera("Main Camera", {0, 24, -17}, true, &rig->transform());
  ThirdPersonMode* mode = engine.createObject("GUI")->addComponent<ThirdPersonMode>();
  // thirdPersonCam is left unset, so only the classic side is switched. Of the two cameras under
  // the rig just the later one, last, is turned off.
  mode->mainCam = rig;
  frame();
  EXPECT_EQ(mode->ortho.get(), last);
  mode->VaihdaKamera(true);
  EXPECT_FALSE(last->enabled());
  EXPECT_TRUE(first->enabled());
}

// Neither mainCam nor thirdPersonCam is set, so switching either way must get by with both camera
// references empty.
TEST_F(CameraMode, MissingCamerasAreSkipped) {
  LogCapture log;
  ThirdPersonMode* mode = engine.createObject("GUI")->addComponent<ThirdPersonMode>();
  frame();
  mode->VaihdaKamera(true);
  mode->VaihdaKamera(false);
  EXPECT_FALSE(mode->ortho);
  EXPECT_FALSE(mode->kolmedee);
  EXPECT_TRUE(log.contains("no classic camera under mainCam"));
}

TEST_F(CameraMode, InterfaceItemsHideWhileTheChaseCameraIsOn) {
  GameObject* item = engine.createObject("Stage name");
  item->addComponent<BoxCollider>();
  MeshRenderer* look = item->addComponent<MeshRenderer>();
  item->addComponent<ThirdPersonCamHideGUI>();
  settings().setInt("ThirdPersonMode", 0);
  frame();
  EXPECT_FALSE(look->enabled());
  // The collider goes together with the picture, so a hidden item has no active collider left
  // behind.
  EXPECT_FALSE(item->getComponent<BoxCollider>()->enabled());
  settings().deleteKey("ThirdPersonMode");
  frame();
  EXPECT_TRUE(look->enabled());
  EXPECT_TRUE(item->getComponent<BoxCollider>()->enabled());
}

TEST_F(CameraMode, ThePauseLabelNamesTheModeAndRefreshesWhilePaused) {
  GameObject* button = engine.createObject("Camera mode");
  TextMesh* text = button->addComponent<TextMesh>();
  button->addComponent<ButtonPauseThirdPersonMode>();
  frame();
  // The label is filled in on the first frame even though the round is not paused; only later
  // changes wait for a pause.
  EXPECT_EQ(text->text, "CAMERA #01");
  settings().setInt("ThirdPersonMode", 0);
  frame();
  EXPECT_EQ(text->text, "CAMERA #01") << "refreshed only while paused";
  gm->isPaused = true;
  frame();
  EXPECT_EQ(text->text, "CAMERA #02");
}

TEST_F(CameraMode, ChaseBillboardsFaceTheCameraInUseOnceBothAreKnown) {
  GameObject* board = engine.createObject("Board");
  board->addComponent<BillboardChaseCam>();
  frame();
  // Facing a camera needs both references, so the board keeps its initial rotation until the
  // manager has the two of them.
  EXPECT_EQ(board->transform().forward(), Vec3::forward()) << "nothing until both cameras are known";
  GameObject* classicCam = engine.createObject("Classic");
  classicCam->transform().setPosition({10, 0, 0});
  GameObject* chaseCam = engine.createObject("Chase");
  chaseCam->transform().setPosition({0, 0, -10});
  gm->classicCam = classicCam;
  gm->chaseCam = chaseCam;
  frame();
  // This board's forward points toward the camera at (10, 0, 0), the reverse of BillboardCS, whose
  // forward points away from it.
  EXPECT_NEAR(board->transform().forward().x, 1, 1e-4f);
  settings().setInt("ThirdPersonMode", 0);
  frame();
  // The key now exists, so the board turns to the chase camera at z = -10.
  EXPECT_NEAR(board->transform().forward().z, -1, 1e-4f);
}

}  // namespace
}  // namespace zuvo::test
