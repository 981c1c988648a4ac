#pragma once
// The menu buttons under the pointer. A press that lands on a collider tagged
// "Button" belongs to that button until the pointer is released: it is not
// also a steering press on one half of the screen.
//
// Cameras with a ClickButtons component register here; a pick casts a ray
// from each enabled, picking camera in turn (highest depth first, so the
// interface drawn on top answers first) and takes the first collider hit.
#include "platform/math/vector.h"

namespace zuvo {

class GameObject;
class ClickButtons;

namespace menu_pointer {

// The button object under `pixel` for one camera, or null: the first
// collider along the camera's ray (only layers the camera draws) when it is
// tagged "Button".
GameObject* pickButton(const ClickButtons& camera, Vec2 pixel);

// The button the current pointer press went down on, for the whole press
// (null when it went down on no button or the pointer is up). Worked out
// once per frame, in the frame the press begins, over every camera that
// picks in this frame.
GameObject* pressedButton();

// True while the pointer press belongs to a menu button.
bool pointerOnButton();

}  // namespace menu_pointer
}  // namespace zuvo
