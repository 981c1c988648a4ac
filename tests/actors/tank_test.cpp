// Tanks, gun emplacements and their shells on a bare floor with the game's
// templates: a straight-line shell's sweep wrecks pursuers, props and the
// player within its radius and nothing beyond it; a tank without a target
// waits and takes the player once there is one; a gun holds fire for its
// start delay; the Zuvocalypse tank appears only in the mode.
#include <functional>

#include "actors/bullet_cs.h"
#include "actors/tank_ctrl.h"
#include "actors/tank_gun.h"
#include "actors/tank_spawn.h"
#include "platform/core/clock.h"
#include "platform/math/vector_math.h"
#include "pursuit_test_support.h"
#include "stage/obstacle.h"
#include "vehicles/car_ctrl_cs.h"

namespace zuvo::test {
namespace {

// Runs tanks, guns and shells for real on a 120 m floor, with a wreck ring in place for the police
// cars that get destroyed. Helpers spawn the game's templates, and the tests then step frames and
// read public state such as `detonated`, `firing` and `lastShot`, or look for what a shot leaves
// in the scene. Score, game over and the enemy count come from the shared manager `gm` and carry
// over from one case to the next within a test, so the order of cases and the moment a starting
// value is read both matter.
class Tanks : public PursuitTest {
 protected:
  void SetUp() override {
    PursuitTest::SetUp();
    bakeFloor(120);
    ring();
  }
  // A shell flying by itself along +z from `at`, without gravity, its timer long.
  BulletCS* straightShell(Vec3 at) {
    // Physics and gravity are switched off before the shell wakes, so its height stays put and the
    // distance to a target beside its line is exactly the case's gap. The 1.2 s timer replaces the
    // template's.
    GameObject* shell = spawn("tank_shell", at, 0, [](GameObject& s) {
      BulletCS* b = s.getComponent<BulletCS>();
      b->usePhysics = false;
      b->timer = 1.2f;
      s.getComponent<Rigidbody>()->setUseGravity(false);
    });
    return shell->getComponent<BulletCS>();
  }
  // Looks only at objects tagged "Untagged", so anything with another tag is not counted, whatever
  // its name.
  int countNamed(const std::string& name) {
    int n = 0;
    for (GameObject* o : engine.findGameObjectsWithTag("Untagged")) n += o->name() == name;
    return n;
  }
  TankCtrl* tank(Vec3 at, float yaw = 0) {
    return spawn("tank", at, yaw, [](GameObject&) {})->getComponent<TankCtrl>();
  }
};

TEST_F(Tanks, AStraightShellWrecksPursuersPropsAndThePlayerWithinItsRadiusAndNothingBeyond) {
  // Each target stands beside the shell's line; `gap` is the distance from
  // the line to the target's nearest face (the sweep radius is 2).
  enum class Kind { Police, Prop, Player };
  struct Case {
    Kind kind;
    float gap;
    bool wrecked;
  };
  // The wrecked player comes last because it sets `gm->gameOver`, which nothing here clears;
  // placed earlier, it would make the player case that must survive look wrecked.
  const Case cases[] = {{Kind::Police, 1.0f, true},  {Kind::Police, 3.0f, false}, {Kind::Prop, 1.0f, true},
                        {Kind::Prop, 3.0f, false},   {Kind::Player, 3.0f, false}, {Kind::Player, 1.0f, true}};
  float lane = -70;  // each case on a fresh strip of floor, clear of the last one's wreckage
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << int(c.kind) << ", " << c.gap << " m from the line");
    // Six cases put the lanes at x = -50, -30, -10, 10, 30 and 50, all on a floor that reaches 60
    // m either way. A seventh would start at 70, off the edge.
    lane += 20;
    GameObject* target = nullptr;
    std::function<bool()> wrecked;
    if (c.kind == Kind::Police) {
      // The offset added to the gap is half the target's width, which puts its near face at the
      // gap: here 0.975, for the 1 m wide prop 0.5, for the player's car 0.95. A gap of 1 lies
      // inside the sweep radius of 2, a gap of 3 outside it.
      CarAINavmeshPool* police = policeCar({lane + c.gap + 0.975f, 0, 0});
      target = &police->gameObject();
      const int score = gm->score;
      wrecked = [this, score] { return gm->score > score; };  // a police wreck scores
    } else if (c.kind == Kind::Prop) {
      target = engine.createObject("Sandbags");
      target->setTag("Breakable");
      target->transform().setPosition({lane + c.gap + 0.5f, 0.7f, 0});
      target->addComponent<BoxCollider>()->setSize({1, 1.4f, 6});
      Obstacle* prop = target->addComponent<Obstacle>();
      wrecked = [prop] { return prop->hitpoints < 3; };
    } else {
      GameObject* source = engine.scenes().loadTemplate("vehicle_car");
      ASSERT_NE(source, nullptr);
      InstantiateOptions options;
      options.position = Vec3{lane + c.gap + 0.95f, 0.05f, 0};
      target = engine.instantiate(*source, options);
      wrecked = [this] { return gm->gameOver; };
    }
    frame();
    BulletCS* shell = straightShell({lane, 0.8f, -4});
    // The reference turns false once the shell is destroyed, so it can be tested after `shell`
    // itself may no longer be used.
    const ObjectRef shellRef = shell->gameObject().ref();
    seconds(0.3f);
    EXPECT_EQ(wrecked(), c.wrecked);
    if (c.wrecked) {
      EXPECT_TRUE(shell->detonated) << "the catch detonates it";
      EXPECT_GE(countNamed("Explosion_Smoke(Clone)"), 1);
    } else {
      EXPECT_FALSE(shell->detonated) << "nothing caught: it flies on";
    }
    // 2.3 s have passed since the launch by the end of this wait. A shell that caught nothing
    // detonates at 1.2 s and is gone a second later, at 2.2 s.
    seconds(2);
    EXPECT_FALSE(shellRef) << "gone a second after detonating, by its timer at the latest";
    EXPECT_EQ(wrecked(), c.wrecked) << "nothing else reached the target";
    engine.destroy(target);
    frame();
  }
}

TEST_F(Tanks, AShellThatTouchesOnlyTheGroundFliesOnAndDetonatesOnItsTimer) {
  // A shell fired straight down onto the floor: the floor is "Ground".
  GameObject* shell = spawn("tank_shell", {0, 0.6f, 0}, 0, [](GameObject& s) {
    s.transform().setRotation(Euler(90, 0, 0));
  });
  BulletCS* b = shell->getComponent<BulletCS>();
  // The template's own timer is checked from both sides, 0.2 s before it runs out and 0.2 s after.
  // The shell lasts a second after detonating, so `b` can still be read at the second check.
  const float timer = b->timer;
  seconds(timer - 0.2f);
  EXPECT_FALSE(b->detonated);
  seconds(0.4f);
  EXPECT_TRUE(b->detonated) << "after its " << timer << " s";
  EXPECT_EQ(countNamed("Explosion_Smoke(Clone)"), 1);
}

TEST_F(Tanks, ATankWithoutATargetWaitsAndTakesThePlayerOnceThereIsOne) {
  // Capturing starts before the tank is spawned, so a message logged while it wakes is caught too.
  LogCapture log;
  const int enemies = gm->currentEnemies;
  TankCtrl* t = tank({0, 0, 0});
  frame();
  EXPECT_EQ(gm->currentEnemies, enemies + 1) << "a tank counts as an enemy";
  const Vec3 start = t->transform().position();
  seconds(2);
  EXPECT_EQ(countNamed("Shell(Clone)") + int(engine.findGameObjectsWithTag("Bullet").size()), 0) << "no shot without a target";
  EXPECT_LT(flat(t->transform().position(), start), 0.01f) << "no drive without a target";
  EXPECT_TRUE(log.contains("no target yet"));

  GameObject* player = target({0, 0, 15});  // ahead, within range
  frame(2);
  EXPECT_EQ(t->player.get(), player) << "looked up again";
  EXPECT_TRUE(t->firing);
  // One full firing interval plus half a second leaves room for a shot. By then the shell may have
  // detonated already, so the next check accepts either a live shell or its smoke.
  seconds(t->fireRate + 0.5f);
  EXPECT_GE(engine.findGameObjectsWithTag("Bullet").size() + size_t(countNamed("Explosion_Smoke(Clone)")), 1u)
      << "it fired on the player";
  EXPECT_LT(flat(t->transform().position(), start), 0.05f) << "it stands while it has the player in range";
  EXPECT_EQ(gm->currentEnemies, enemies + 1) << "still one enemy: nothing counts the tank off";
}

TEST_F(Tanks, ATankFacingAwayTurnsOnTheSpotBeforeItDrives) {
  target({0, 0, -40});  // behind it, out of range
  TankCtrl* t = tank({0, 0, 0});
  frame(2);
  const Vec3 start = t->transform().position();
  int framesTurning = 0;
  float movedWhileAway = 0;
  for (int i = 0; i < 600; ++i) {
    Vec3 nose = t->transform().forward();
    // Measured on the flattened nose, so pitch from the suspension or floor does not count, and
    // taken before the frame runs, so the movement is booked under the heading the frame began
    // with. The tank starts 180 degrees off its target.
    const bool away = zuvo::Angle(Vec3{nose.x, 0, nose.z}, Vec3{0, 0, -1}) >= TankCtrl::kDriveAngle;
    const Vec3 before = t->transform().position();
    frame();
    if (away) {
      ++framesTurning;
      movedWhileAway += flat(t->transform().position(), before);
    }
  }
  EXPECT_GT(framesTurning, 30) << "it turned round first";
  EXPECT_LT(movedWhileAway, 0.3f) << "on the spot";
  EXPECT_LT(t->transform().position().z, start.z - 10) << "then it drove toward the player";
}

TEST_F(Tanks, AGunHoldsFireForItsStartDelayThenFiresOnAPlayerInRange) {
  target({0, 0, 10});
  GameObject* gun = spawn("tank_gun", {0, 0, 0}, 0, [](GameObject&) {});
  TankGun* g = gun->getComponent<TankGun>();
  ASSERT_NE(g, nullptr);
  const float loaded = Time::timeSinceLevelLoad();
  int shells = 0;
  // The delay is compared with the time since the level loaded, not since the gun was spawned. The
  // loop stops 0.1 s short of it, and the 1 s wait further down ends about 0.9 s past it.
  while (Time::timeSinceLevelLoad() < g->startDelay - 0.1f) {
    frame();
    shells += int(engine.findGameObjectsWithTag("Bullet").size());
  }
  // Guards the test itself: with a delay of 9 s, a stage already loaded for over a second would
  // leave too short a silent stretch to prove anything.
  EXPECT_GT(g->startDelay - loaded, 8) << "the stage is fresh";
  EXPECT_EQ(shells, 0) << "silent for the first 9 s, however close the player";
  seconds(1);
  EXPECT_TRUE(g->firing);
  EXPECT_GT(g->lastShot, 0) << "then it fires";
}

TEST_F(Tanks, TheZuvocalypseTankComesOnlyInTheModeAtOneOfItsSpots) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "Zuvocalypse " << mode);
    settings().setInt("Zuvocalypse", mode);
    std::vector<Vec3> spots{{-20, 5, 10}, {20, 5, 10}, {0, 5, 30}};
    GameObject* holder = engine.createObject("TankSpawn");
    holder->setActive(false);
    TankSpawn* ts = holder->addComponent<TankSpawn>();
    ts->tank = engine.scenes().loadTemplate("tank");
    for (const Vec3& at : spots) {
      GameObject* spot = engine.createObject("Spot");
      spot->transform().setPosition(at);
      ts->possibleSpots.push_back(spot);
    }
    // Activated only after the mode, the template and the spots are set, since the component
    // decides on them once it wakes.
    holder->setActive(true);
    frame(2);
    const std::vector<GameObject*> tanks = engine.findGameObjectsWithTag("Tank");
    if (mode == 0) {
      EXPECT_TRUE(tanks.empty());
      EXPECT_EQ(holder->getComponent<TankSpawn>(), nullptr) << "it removed itself";
    } else {
      ASSERT_EQ(tanks.size(), 1u);
      const Vec3 at = tanks[0]->transform().position();
      bool onASpot = false;
      // Compares ground distance only, because the spots hang 5 m up and the tank has dropped from
      // there to the floor.
      for (const Vec3& s : spots) onASpot = onASpot || flat(at, s) < 0.5f;
      EXPECT_TRUE(onASpot);
      EXPECT_NEAR(at.y, 0.3f, 0.35f) << "dropped onto the floor";
      engine.destroy(tanks[0]);
    }
    engine.destroy(holder);
    frame();
  }
}

}  // namespace
}  // namespace zuvo::test
