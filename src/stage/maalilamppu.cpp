/*
 * Lights a lamp on each goal and records goal results in the settings. Goal starts the timer,
 * shows the cone and writes the store; Update then blends the lamp colour until the timer runs out
 * and restores the idle look.
 */
#include "stage/maalilamppu.h"

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/math/mathf.h"
#include "platform/math/vector_math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
constexpr const char* kAnyGoalKey = "LattyyPussiin";
constexpr const char* kMostGoalsKey = "mostGoals";
}  // namespace

void Maalilamppu::describe(TypeBuilder<Maalilamppu>& b) {
  b.name("Maalilamppu")
      .field("lamppuRendi", &Maalilamppu::lamppuRendi)
      .field("kesto", &Maalilamppu::kesto)
      .field("hehkunopeus", &Maalilamppu::hehkunopeus)
      .field("valo", &Maalilamppu::valo)
      .message("Goal", &Maalilamppu::Goal);
}

void Maalilamppu::showCone(bool on) {
  if (Renderer* cone = valo.get()) cone->setEnabled(on);
}

void Maalilamppu::Start() { showCone(false); }

void Maalilamppu::Goal() {
  // Set, not added: a goal during the glow restarts the full time.
  valoTimer = kesto;
  showCone(true);
  ++currentGoalCount;
  SettingsStore& store = Engine::current().settings();
  store.setInt(kAnyGoalKey, 1);
  // The stored best changes only when missing or beaten, so a lamp with 2 goals leaves a best of 5
  // alone.
  if (!store.hasKey(kMostGoalsKey) || store.getInt(kMostGoalsKey) < currentGoalCount)
    store.setInt(kMostGoalsKey, currentGoalCount);
}

void Maalilamppu::Update() {
  if (valoTimer <= 0) return;
  valoTimer -= Time::deltaTime();
  MeshRenderer* lamp = lamppuRendi.get();
  if (valoTimer > 0) {
    // With 0.6, clock time 0.9 folds back to 0.3 and gives t = 0.5, halfway to red. A zero or
    // negative value avoids the division and holds plain red.
    const float t = hehkunopeus > 0 ? PingPong(Time::time(), hehkunopeus) / hehkunopeus : 1;
    lerpedColor = Lerp(kYellow, kRed, t);
    if (lamp) lamp->material().color = lerpedColor;
    return;
  }
  valoTimer = 0;
  showCone(false);
  if (lamp) lamp->material().color = Color::white();
}

}  // namespace zuvo
