#pragma once
// A floor tile of an endless stage. When the player drives onto it, it lays
// free tiles from the stage pool (StagePooler) on the grid around itself,
// (2 x gridCount - 1) cells a side, each cell whose centre has nothing under
// a short downward ray; it puts itself away (deactivates, back to the pool)
// once the player is farther than gridSize x gridCount. So the corner cells
// of a freshly laid grid (farther than that from a player in the middle) go
// away at once, and come back at the next touch.
//
// "Touching" is a contact or a trigger overlap with the tile: the player's
// wheels ride on rays, so a wheeled vehicle never touches the floor with a
// collider, and the tile template carries a trigger volume above its floor
// for it. The first touch after the tile was laid (or after the player left
// it) counts; when that first toucher is not the player, the tile ignores
// the player until the player has left it once.
//
// Tiles start dark (tint 0.1) and light up (tint 0.9) when touched: the
// material colour becomes (v, v, v, 1), v random in [0, 1] x the tint.
//
// Scene fields: gridSize (10), gridCount (4), pelaaja, rend (else its own).
#include "platform/core/component.h"

namespace zuvo {

class MeshRenderer;

class StagePopulate : public Component {
 public:
  static void describe(TypeBuilder<StagePopulate>& b);

  float gridSize = 10;
  int gridCount = 4;
  ObjectRef pelaaja;         // the player, found by tag when not set
  float dist = 0;
  bool alreadyDone = false;
  Ref<MeshRenderer> rend;
  bool vapaa = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void Tint(float k);
  // The cell at this world offset (x, z) from the tile has nothing under its test ray.
  bool IsFree(float offsetX, float offsetZ);
  // Lays the free cells around the tile; returns how many tiles were laid.
  int Populate();

 private:
  void touchedBy(GameObject* other);
  void leftBy(GameObject* other);
};

}  // namespace zuvo
