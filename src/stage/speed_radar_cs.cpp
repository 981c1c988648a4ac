/*
 * A trigger entry finds the speed meter, writes the reading and starts a countdown; the per-frame
 * step runs that countdown and puts the idle text back.
 */
#include "stage/speed_radar_cs.h"

#include <cmath>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/text_mesh_component.h"
#include "platform/text/number_text.h"
#include "vehicles/speeding_value.h"

namespace zuvo {

void SpeedRadarCS::describe(TypeBuilder<SpeedRadarCS>& b) { b.name("SpeedRadarCS").field("teksti", &SpeedRadarCS::teksti); }

void SpeedRadarCS::show(const char* text) {
  if (TextMesh* display = teksti.get()) display->text = text;
}

void SpeedRadarCS::Update() {
  // The timer starts at 1, so the idle text is also written about a second after start without any
  // pass; at 0 the step rests.
  if (timer <= 0) return;
  timer -= Time::deltaTime();
  if (timer > 0) return;
  timer = 0;
  show(kIdleText);
}

void SpeedRadarCS::OnTriggerEnter(Collider* other) {
  if (!other) return;
  // The vehicle's collider sits on its root, which carries the meter; a
  // collider on a child is read through its body.
  GameObject* vehicle = &other->gameObject();
  if (!vehicle->getComponent<SpeedingValue>()) {
    Rigidbody* body = other->attachedRigidbody();
    vehicle = body ? &body->gameObject() : nullptr;
  }
  if (!vehicle || !vehicle->compareTag("Player")) return;
  SpeedingValue* meter = vehicle->getComponent<SpeedingValue>();
  // Rejected before anything changes, so a bad reading leaves the display and the countdown alone.
  if (!meter || !std::isfinite(meter->nopeus)) return;
  speedingVal = meter;
  timer = kShowSeconds;
  // Rounded to tenths: 87.26 becomes 872.6, then 873, then 87.3.
  lastSpeed = std::nearbyint(meter->nopeus * 10) / 10;
  show(formatFloat(lastSpeed).c_str());
}

}  // namespace zuvo
