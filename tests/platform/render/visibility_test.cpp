// Visibility hooks from the headless renderer: fired on the frames a
// renderer's visibility flips, never every frame, never into destroyed or
// inactive objects, and reset silently when a renderer stops drawing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "render_engine_support.h"

namespace zuvo::test {
namespace {

// Notes "<object>.visible" / "<object>.invisible"; optionally destroys or
// deactivates its object, or throws, when it becomes visible.
class VisibilityProbe : public Component {
 public:
  enum class Then { Nothing, Destroy, Deactivate, Throw };
  void OnBecameVisible() override {
    // The entry is written before the action, so the journal shows that the hook ran even when it
    // then throws or destroys its own object.
    journal().push_back(gameObject().name() + ".visible");
    if (then == Then::Destroy) gameObject().engine().destroy(&gameObject());
    if (then == Then::Deactivate) gameObject().setActive(false);
    if (then == Then::Throw) throw std::runtime_error("probe");
  }
  void OnBecameInvisible() override { journal().push_back(gameObject().name() + ".invisible"); }
  Then then = Then::Nothing;
};

class VisibilityTest : public RenderEngineTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since camera() builds on the fixture it prepares. The
    // camera sits at the origin and sees towards +z, so z = 10 is in view and z = -10 is behind
    // it.
    RenderEngineTest::SetUp();
    camera("Main Camera", {0, 0, 0});
  }
  // Puts the probe on the same object as the renderer, since the hooks are delivered to that
  // object's components. The renderer is returned so that tests can move, disable or destroy it.
  MeshRenderer* watched(const std::string& name, Vec3 position, int layer = 0) {
    MeshRenderer* r = box(name, position, {1, 1, 1}, layer);
    r->gameObject().addComponent<VisibilityProbe>();
    return r;
  }
  // Empties the journal as it reads it, so each check covers just the hooks fired since the
  // previous call.
  std::vector<std::string> takeJournal() {
    std::vector<std::string> j = journal();
    journal().clear();
    return j;
  }
  using Journal = std::vector<std::string>;
};

TEST_F(VisibilityTest, HooksFireOnTheFramesVisibilityFlips) {
  MeshRenderer* r = watched("Box", {0, 0, 10});
  Transform& t = r->gameObject().transform();
  EXPECT_FALSE(r->isVisible()) << "nothing is visible before the first frame";
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.visible"});
  EXPECT_TRUE(r->isVisible());
  frame(3);
  EXPECT_EQ(takeJournal(), Journal{}) << "no repeat while it stays visible";

  t.setLocalPosition({0, 0, -10});  // behind the camera
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.invisible"});
  EXPECT_FALSE(r->isVisible());
  frame(2);
  EXPECT_EQ(takeJournal(), Journal{});

  t.setLocalPosition({0, 0, 10});
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.visible"});
}

TEST_F(VisibilityTest, DisabledOrInactiveRenderersResetToInvisibleSilently) {
  MeshRenderer* r = watched("Box", {0, 0, 10});
  frame();
  takeJournal();

  r->setEnabled(false);
  // Checked before another frame runs: disabling resets the flag at once and not at the next
  // render.
  EXPECT_FALSE(r->isVisible());
  frame(2);
  EXPECT_EQ(takeJournal(), Journal{});
  r->setEnabled(true);
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.visible"}) << "seen again after the silent reset";

  r->gameObject().setActive(false);
  EXPECT_FALSE(r->isVisible());
  frame();
  EXPECT_EQ(takeJournal(), Journal{});
  r->gameObject().setActive(true);
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.visible"});
}

TEST_F(VisibilityTest, ARendererWithNothingToDrawIsUnseen) {
  MeshRenderer* r = watched("Box", {0, 0, 10});
  frame();
  takeJournal();
  // The renderer stays enabled and in view here, so losing its mesh counts as a flip and is
  // reported, unlike the silent reset on disabling.
  r->getComponent<MeshFilter>()->mesh = "";
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.invisible"});
}

TEST_F(VisibilityTest, LayersOutsideEveryCullingMaskAreNeverVisible) {
  // Clears bit 12 and leaves the other bits set, so this camera draws every layer except 12.
  Camera::main()->cullingMask = ~(1 << 12);
  MeshRenderer* hidden = watched("Hidden", {0, 0, 10}, 12);
  frame(3);
  EXPECT_EQ(takeJournal(), Journal{});
  EXPECT_FALSE(hidden->isVisible());

  // A second camera that draws layer 12 makes it visible.
  Camera* other = camera("Other", {0, 0, 0}, {}, false);
  // The main camera still skips layer 12, so being seen by one camera is enough for the hook.
  other->cullingMask = 1 << 12;
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Hidden.visible"});
}

TEST_F(VisibilityTest, NothingReachesADestroyedObject) {
  MeshRenderer* r = watched("Box", {0, 0, 10});
  frame();
  takeJournal();
  // The box was visible in the last frame, so without the destroy its disappearance would have
  // been a flip to report.
  engine.destroy(&r->gameObject());
  frame(2);
  EXPECT_EQ(takeJournal(), Journal{}) << "a destroyed renderer gets no invisible hook";
}

struct StopCase {
  const char* name;
  VisibilityProbe::Then then;
};
// GoogleTest finds this overload by its name and prints the case name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class VisibilityStopTest : public VisibilityTest, public ::testing::WithParamInterface<StopCase> {};

// Two probes on one object: when the first destroys or deactivates the
// object, the second hears nothing; when it throws, the second still hears.
TEST_P(VisibilityStopTest, DeliveryStopsWhenTheObjectGoesAway) {
  LogCapture log;
  MeshRenderer* r = watched("Box", {0, 0, 10});
  // Has to be set before the first frame, because the visible hook fires just once in this test.
  r->getComponent<VisibilityProbe>()->then = GetParam().then;
  GameObject& o = r->gameObject();
  // Added after the probe, so it is next in line for the hook. The expected journal relies on
  // delivery in the order the components were added.
  struct Second : public Component {
    void OnBecameVisible() override { journal().push_back("second.visible"); }
  };
  o.addComponent<Second>();
  frame();
  const bool stops = GetParam().then != VisibilityProbe::Then::Throw;
  const Journal expected = stops ? Journal{"Box.visible"} : Journal{"Box.visible", "second.visible"};
  EXPECT_EQ(takeJournal(), expected);
  if (!stops) {
    // The exception must be caught per component: it is logged, and delivery goes on to the second
    // one.
    EXPECT_TRUE(log.contains("OnBecameVisible threw"));
  }
}

// The lambda turns each case name into the test's suffix, such as "destroy". GoogleTest needs
// these to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hooks, VisibilityStopTest,
                         ::testing::Values(StopCase{"destroy", VisibilityProbe::Then::Destroy},
                                           StopCase{"deactivate", VisibilityProbe::Then::Deactivate},
                                           StopCase{"throw", VisibilityProbe::Then::Throw}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisibilityTest, DisabledComponentsOfTheObjectStillHearTheHooks) {
  MeshRenderer* r = watched("Box", {0, 0, 10});
  // This disables the probe and not the renderer, so the box is still drawn and its visibility
  // still flips.
  r->getComponent<VisibilityProbe>()->setEnabled(false);
  frame();
  EXPECT_EQ(takeJournal(), Journal{"Box.visible"});
}

}  // namespace
}  // namespace zuvo::test
