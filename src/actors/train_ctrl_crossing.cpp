/*
 * Resets a body between crossings and plays the crossing sound; sendBack builds on stop, and both
 * accept a null body.
 */
#include "actors/train_ctrl_crossing.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

namespace zuvo::crossing {

void stop(Rigidbody* body) {
  if (!body) return;
  body->setVelocity({});
  // Spin is cleared too, or the object would go on turning after its return.
  body->setAngularVelocity({});
}

void sendBack(GameObject& object, Rigidbody* body, Vec3 startPos) {
  object.transform().setPosition(startPos);
  stop(body);
}

void playSound(GameObject& object) {
  if (AudioSource* sound = object.getComponent<AudioSource>()) sound->Play();
}

}  // namespace zuvo::crossing
