// The gateway's menu companions: Signed follows the stored sign-in state,
// ViewLeaderboard opens the right board and locks repeated presses.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "social/gp_test_support.h"
#include "social/signed.h"
#include "social/view_leaderboard.h"

namespace zuvo::test {
namespace {

using services::RequestKind;

// The object is shown when the stored state matches its signed_ field. Only 1 counts as signed in,
// so a stored 7 hides the object with signed_ = true.
TEST_F(GatewayTest, SignedShowsItsObjectOnlyInItsState) {
  startGateway();
  // A sign-in answer would write "Registered" itself, so answers are held while the cases set it
  // by hand.
  holdAnswers(RequestKind::SignIn);
  struct Case {
    bool signedField;
    int registered;
    bool shown;
  };
  const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 0, true}, {false, 1, false}, {true, 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signed " << c.signedField << ", Registered " << c.registered);
    // Starting in the opposite state makes each case a real change at run time. For {true, 7} the
    // setting starts at 1 and the object is visible, then 7 must hide it.
    settings().setInt("Registered", c.registered == 1 ? 0 : 1);  // the other state first
    GameObject* o = engine.createObject("Indicator");
    auto* r = o->addComponent<MeshRenderer>();
    auto* box = o->addComponent<BoxCollider>();
    o->addComponent<Signed>()->signed_ = c.signedField;
    frame();
    EXPECT_NE(r->enabled(), c.shown) << "shown by the other state at start";
    settings().setInt("Registered", c.registered);
    frame();
    EXPECT_EQ(r->enabled(), c.shown);
    EXPECT_EQ(box->enabled(), c.shown);
    engine.destroy(o);
  }
  // Without a collider only the renderer follows.
  GameObject* bare = engine.createObject("Label");
  auto* r = bare->addComponent<MeshRenderer>();
  bare->addComponent<Signed>()->signed_ = true;
  settings().setInt("Registered", 0);
  frame();
  EXPECT_FALSE(r->enabled());
}

TEST_F(GatewayTest, ViewLeaderboardOpensTheStageBoardUpToHockeyAndTheGlobalOneAfter) {
  startGateway();
  holdAnswers(RequestKind::LoadBoard);
  GameObject* round = keep("GeneralManager");
  // The object stays inactive while the texture lists are filled, so the manager becomes active
  // with them already in place.
  round->setActive(false);
  GeneralManager* manager = round->addComponent<GeneralManager>();
  manager->defaultCarTextures = {"paint_white"};
  manager->NPCRandomTextures = {"road_user_grey"};
  round->setActive(true);
  GameObject* button = engine.createObject("Leaderboard");
  button->transform().setLocalScale({2, 1, 1});
  auto* view = button->addComponent<ViewLeaderboard>();
  frame();
  // The pressed scale is derived from the button's own scale, here 2 * 0.88 = 1.76, not from a
  // fixed size.
  EXPECT_EQ(view->onClickScale.x, 2 * 0.88f);
  struct Case {
    int stage;
    bool global;
    const char* board;
  };
  // Stage 10 is the last with a board of its own and 11 the first to fall back to the global one.
  // showGlobalBoard wins even for stage 3.
  const Case cases[] = {
      {0, false, "leaderboard_mall"},    {10, false, "leaderboard_hockey"}, {11, false, "leaderboard_global"},
      {18, false, "leaderboard_global"}, {3, true, "leaderboard_global"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    manager->lastSelectedStage = c.stage;
    view->showGlobalBoard = c.global;
    // The press of the previous case has set the lock, which would swallow this one.
    view->clickLock = false;
    view->Click();
    EXPECT_EQ(requestsOf(RequestKind::LoadBoard).back().request.id, c.board);
  }
  const size_t opened = requestsOf(RequestKind::LoadBoard).size();
  // The lock is still set by the last press of the loop, as it is not cleared by hand this time.
  view->Click();
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), opened) << "locked right after a press";
  seconds(0.5f);
  view->Click();
  EXPECT_EQ(requestsOf(RequestKind::LoadBoard).size(), opened + 1) << "free again after the delay";
  // The button is at its own scale of 2, not left at the 1.76 of onClickScale.
  EXPECT_EQ(button->transform().localScale().x, 2.0f);
}

}  // namespace
}  // namespace zuvo::test
