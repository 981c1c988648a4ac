// The small camera behaviours: the rise and zoom after the round, anchoring
// to screen edges, billboards, the snap to the player, the damped follow and
// the chase rig.
#include "cameras/align_on_screen.h"
#include "cameras/billboards.h"
#include "cameras/camera_after_game_over.h"
#include "cameras/camera_to_player_pos.h"
#include "cameras/camera_zoom.h"
#include "cameras/chase_cam_rig.h"
#include "cameras/follow_camera.h"

#include "camera_test_support.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector_math.h"

namespace zuvo::test {
namespace {

// Runs each small camera behaviour alone on a bare stage and compares its position, direction or
// zoom with values worked out by hand. A test adds the component, sets its fields, and then steps
// frames, because the behaviours do their work during the frame. Several tests first run a frame
// in which the behaviour has nothing to act on yet, to show that it waits or removes itself, and
// only then supply what it needs.
class CameraHelpers : public CameraTest {};

TEST_F(CameraHelpers, AfterTheRoundTheRigRisesAndTheCameraZoomsOut) {
  Camera* cam = camera("Main Camera", {0, 2, 0}, true);
  cam->orthographicSize = 8;
  CameraAfterGameOver* rise = cam->gameObject().addComponent<CameraAfterGameOver>();
  rise->targetHeight = 6;
  cam->gameObject().addComponent<CameraZoom>()->targetZoomSize = 10;
  frame(30);
  // Compared exactly, since nothing may drift during the half second before the round ends.
  EXPECT_EQ(cam->transform().position().y, 2);
  EXPECT_EQ(cam->orthographicSize, 8);
  gm->GameOver();
  frame();
  const float dt = Time::deltaTime();
  // Each frame covers rate * dt of the distance left. At 60 frames a second the rise is 4 * 0.08 /
  // 60, about 0.0053, and the zoom 2 * 0.94 / 60, about 0.031.
  EXPECT_NEAR(cam->transform().position().y, 2 + 4 * 0.08f * dt, 1e-5f);
  EXPECT_NEAR(cam->orthographicSize, 8 + 2 * 0.94f * dt, 1e-5f);
  frame(60 * 60);
  // After 60 s the slow rise still has about 4 * e^-4.8 = 0.03 to go, hence the wide tolerance.
  // The zoom, at 0.94 a second, has practically arrived.
  EXPECT_NEAR(cam->transform().position().y, 6, 0.1f);
  EXPECT_NEAR(cam->orthographicSize, 10, 1e-3f);
}

TEST_F(CameraHelpers, InterfaceItemsAnchorToTheEdgesTheirFlagsName) {
  struct Case {
    const char* what;
    bool right, bottom, top;
    float x, y;  // expected screen pixels
  };
  const float ownY = 300;  // where the item starts, in screen pixels
  // An item with no right flag goes to the left edge, and one with neither or both of the vertical
  // flags keeps its own height. The margin is 2 pixels, so on the 640 x 480 screen the right edge
  // means x = 638 and the top y = 478.
  const Case cases[] = {
      {"left", false, false, false, 2, ownY},
      {"right", true, false, false, kWidth - 2.0f, ownY},
      {"bottom left", false, true, false, 2, 2},
      {"top right", true, false, true, kWidth - 2.0f, kHeight - 2.0f},
      {"both bottom and top: keeps its height", false, true, true, 2, ownY},
  };
  Camera* gui = camera("Camera_GUI", {-400, 104, -15}, true);
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* item = engine.createObject("Item");
    // Placed through the camera's own projection because the camera is off the origin: screen
    // point (320, 300) at depth 10 becomes a world position, which is converted back for the
    // checks.
    item->transform().setPosition(gui->screenToWorldPoint({320, ownY, 10}));
    AlignOnScreen* align = item->addComponent<AlignOnScreen>();
    align->alignToRight = c.right;
    align->alignToBottom = c.bottom;
    align->alignToTop = c.top;
    frame();
    const Vec3 onScreen = gui->worldToScreenPoint(item->transform().position());
    EXPECT_NEAR(onScreen.x, c.x, 0.01f);
    EXPECT_NEAR(onScreen.y, c.y, 0.01f);
    EXPECT_NEAR(onScreen.z, 10, 1e-3f) << "its depth is kept";
  }
}

TEST_F(CameraHelpers, ABillboardTurnsItsFrontToTheMainCamera) {
  GameObject* board = engine.createObject("Sign");
  board->addComponent<BillboardCS>();
  frame();
  EXPECT_EQ(board->getComponent<BillboardCS>(), nullptr) << "no main camera: it removes itself";
  Camera* cam = camera("Main Camera", {0, 0, -10}, false);
  // The tag makes this the main camera for the billboard, so it must be set before the new
  // component's first frame.
  cam->gameObject().setTag("MainCamera");
  board->addComponent<BillboardCS>();
  frame();
  // Its front (-z, the side a text mesh is read from) looks at the camera.
  EXPECT_NEAR(board->transform().forward().z, 1, 1e-4f);
  cam->transform().setPosition({-10, 0, 0});
  frame();
  // Forward points from the camera to the board: (0, 0, 0) - (-10, 0, 0) normalizes to +x.
  EXPECT_NEAR(board->transform().forward().x, 1, 1e-4f);
}

TEST_F(CameraHelpers, SnapsToThePlayerOnceTheRoundManagerKnowsIt) {
  GameObject* rig = engine.createObject("Rig");
  CameraToPlayerPos* snap = rig->addComponent<CameraToPlayerPos>();
  frame();
  EXPECT_FALSE(snap->found);
  GameObject* player = engine.createObject("Car");
  player->transform().setPosition({4, 0, 9});
  gm->MarkPlayer(&player->transform());
  frame();
  EXPECT_TRUE(snap->found);
  EXPECT_EQ(rig->transform().position(), (Vec3{4, 0, 9}));
  // found is already set, so this second move of the player must leave the rig where it was.
  player->transform().setPosition({40, 0, 90});
  frame();
  EXPECT_EQ(rig->transform().position(), (Vec3{4, 0, 9})) << "once";
}

TEST_F(CameraHelpers, TheDampedFollowTurnsTheShortWayRoundAndEndsBehindTheTarget) {
  // Authored straight behind the target, as it must be (see follow_camera.h).
  GameObject* target = engine.createObject("Car");
  GameObject* cam = engine.createObject("Follow");
  cam->transform().setPosition({0, 2, -10});
  cam->transform().lookAt(target->transform());
  FollowCamera* follow = cam->addComponent<FollowCamera>();
  follow->target = target;
  frame();
  // The offset is target minus camera, (0, 0, 0) - (0, 2, -10), and is captured during the first
  // frame.
  EXPECT_EQ(follow->offset, (Vec3{0, -2, 10}));
  target->transform().setRotation(Euler(0, 340, 0));
  const float before = cam->transform().eulerAngles().y;
  frame();
  // The signed shortest difference is needed because the angles wrap: from 0 to 359.5 is -0.5,
  // whereas a plain subtraction would give 359.5.
  const float turned = DeltaAngle(before, cam->transform().eulerAngles().y);
  EXPECT_LT(turned, 0) << "0 to 340 turns back through 0, not 340 forward";
  EXPECT_GT(turned, -1);
  frame(60 * 20);
  // Subtracting the turned offset puts the camera behind the target again: at yaw 340 that is
  // about (3.4, 2, -9.4) from it. Twenty seconds let the damping die out.
  const Vec3 expected = target->transform().position() - Euler(0, 340, 0) * follow->offset;
  EXPECT_NEAR((cam->transform().position() - expected).magnitude(), 0, 1e-2f);
}

TEST_F(CameraHelpers, TheChaseRigFollowsWhateverIsTaggedPlayer) {
  GameObject* runner = engine.createObject("Runner");
  runner->setTag("Player");
  runner->transform().setPosition({0, 0, 0});
  GameObject* rigObject = engine.createObject("ChaseCam");
  ChaseCamRig* rig = rigObject->addComponent<ChaseCamRig>();
  frame();
  EXPECT_EQ(rig->target.get(), runner);
  EXPECT_NEAR(rigObject->transform().position().z, -rig->distance, 1e-3f) << "behind";
  EXPECT_NEAR(rigObject->transform().position().y, rig->height, 1e-3f) << "above";
  GameObject* stolen = engine.createObject("Stolen car");
  stolen->transform().setPosition({30, 0, 30});
  stolen->transform().setRotation(Euler(0, 90, 0));
  // The tag is taken off the runner first, so exactly one object carries it when the rig looks
  // again.
  runner->setTag("Score");
  stolen->setTag("Player");
  frame();
  EXPECT_EQ(rig->target.get(), stolen);
  // The stolen car faces +x at yaw 90, so behind it means a smaller x.
  EXPECT_NEAR(rigObject->transform().position().x, 30 - rig->distance, 0.5f);
  // The rig aims at a point lookHeight above the car, not at its origin. A dot product of 1 means
  // both directions agree.
  const Vec3 look = Normalize(stolen->transform().position() + Vec3{0, rig->lookHeight, 0} - rigObject->transform().position());
  EXPECT_NEAR(Dot(rigObject->transform().forward(), look), 1, 1e-4f);
}

}  // namespace
}  // namespace zuvo::test
