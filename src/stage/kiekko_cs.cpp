/*
 * Gives the puck its hit sounds and answers two messages that change its motion. Start records the
 * spot that Blocker later returns it to, and both messages act on the Rigidbody found there.
 */
#include "stage/kiekko_cs.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace zuvo {

namespace {
constexpr int kPuckGroundLayer = 8;
constexpr int kPuckWreckLayer = 11;
constexpr float kGoalSlowDown = 0.2f;
}  // namespace

void KiekkoCS::describe(TypeBuilder<KiekkoCS>& b) {
  b.name("KiekkoCS")
      .field("myAudio", &KiekkoCS::myAudio)
      .field("clips", &KiekkoCS::clips)
      .message("Blocker", &KiekkoCS::Blocker)
      .message("SlowDown", &KiekkoCS::SlowDown);
}

void KiekkoCS::Start() {
  startSpot = transform().position();
  if (!rb) rb = getComponent<Rigidbody>();
  if (!myAudio) myAudio = getComponent<AudioSource>();
}

void KiekkoCS::OnCollisionEnter(const Collision& collision) {
  const GameObject* other = collision.gameObject;
  if (!other || other->layer() == kPuckGroundLayer || other->layer() == kPuckWreckLayer) return;
  AudioSource* audio = myAudio.get();
  // Both clips must be set, since either index may be used below. A hit during a playing sound is
  // dropped rather than restarting it.
  if (!audio || clips.size() < 2 || audio->isPlaying()) return;
  audio->setClip(clips[other->compareTag("Player") ? 0 : 1]);
  audio->Play();
}

void KiekkoCS::SlowDown() {
  // Scales the current velocity, so repeated calls compound: 10 becomes 2, then 0.4.
  if (Rigidbody* body = rb.get()) body->setVelocity(body->velocity() * kGoalSlowDown);
}

void KiekkoCS::Blocker() {
  transform().setPosition(startSpot);
  if (Rigidbody* body = rb.get()) body->setVelocity({});
}

}  // namespace zuvo
