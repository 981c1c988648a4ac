/*
 * Builds a fixed set of wreck copies at Start and shows them in turn. Uusi takes the copy at
 * laskuri, moves it, restarts its motion, smoke and sound, then steps on. A copy is taken even if
 * it is still showing, so once the ring has gone round, a new wreck replaces the oldest.
 */
#include "pooling/wreck_ring.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system_component.h"

namespace zuvo {

namespace {
constexpr float kParkingOffset = -999.0f;
constexpr float kParkingSpacing = 5.0f;
}  // namespace

void WreckRing::describe(TypeBuilder<WreckRing>& b) {
  b.field("hylky", &WreckRing::hylky).field("hylkyCount", &WreckRing::hylkyCount).validate([](const WreckRing& r, auto& errors) {
    if (r.hylkyCount < 0) errors.push_back("hylkyCount must be 0 or more");
  });
}
void Hylyt::describe(TypeBuilder<Hylyt>& b) { b.name("Hylyt").inherit<WreckRing>(); }
void HylytCivilian::describe(TypeBuilder<HylytCivilian>& b) { b.name("HylytCivilian").inherit<WreckRing>(); }
void HylytSwat::describe(TypeBuilder<HylytSwat>& b) { b.name("HylytSwat").inherit<WreckRing>(); }

void WreckRing::Start() {
  hylyt.clear();
  rajahdykset.clear();
  GameObject* source = hylky.get();
  if (!source) {
    log::warn("pooling", gameObject().name() + ": no wreck body (hylky); wrecks of this ring are not shown");
    return;
  }
  const int count = hylkyCount > 0 ? hylkyCount : 0;
  Engine& engine = Engine::current();
  for (int i = 0; i < count; ++i) {
    InstantiateOptions at;
    // Copies wait far from the origin, spaced along x: the one at i = 2 stands at x = -999 - 10 =
    // -1009.
    at.position = Vec3{kParkingOffset - kParkingSpacing * static_cast<float>(i), kParkingOffset, kParkingOffset};
    at.rotation = Quat::identity();
    GameObject* copy = engine.instantiate(*source, at);
    hylyt.push_back(copy->ref());
    // An entry is pushed even for a copy without a particle system, so both lists share one index.
    rajahdykset.push_back(Ref<ParticleSystem>(copy->getComponent<ParticleSystem>()));
  }
}

void WreckRing::advance() {
  const int count = static_cast<int>(hylyt.size());
  // With 5 copies, index 4 wraps to 0; an empty ring stays at 0 and avoids a modulo by zero.
  laskuri = count > 0 ? (laskuri + 1) % count : 0;
}

GameObject* WreckRing::nextLiveCopy() {
  // Start rebuilds the lists without resetting laskuri, so the index may be past the end of a
  // shorter ring.
  if (laskuri < 0 || laskuri >= static_cast<int>(hylyt.size())) laskuri = 0;
  // One lap at most, so a ring whose copies are all gone ends in null.
  for (size_t tried = 0; tried < hylyt.size(); ++tried) {
    if (GameObject* copy = hylyt[static_cast<size_t>(laskuri)].get()) return copy;
    advance();
  }
  return nullptr;
}

void WreckRing::Uusi(Vec3 position, Quat rotation, Vec3 velocity) {
  GameObject* copy = nextLiveCopy();
  if (!copy) return;
  // Switching off first makes a copy that is still showing go through activation again, at its new
  // place.
  copy->setActive(false);
  copy->transform().setPositionAndRotation(position, rotation);
  copy->setActive(true);
  // The body is only in the world while active, so its motion is reset and
  // set after the copy is back.
  if (Rigidbody* body = copy->getComponent<Rigidbody>()) {
    body->setIsKinematic(true);
    body->setIsKinematic(false);
    body->setUseGravity(true);
    body->setVelocity(velocity);
  }
  // laskuri still names the chosen copy here; advancing any earlier would play another copy's
  // smoke.
  if (ParticleSystem* smoke = rajahdykset[static_cast<size_t>(laskuri)].get()) smoke->play();
  if (AudioSource* sound = copy->getComponent<AudioSource>()) sound->Play();
  advance();
}

}  // namespace zuvo
