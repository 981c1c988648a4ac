#pragma once
// The stored camera mode: the chase camera is on while the key
// "ThirdPersonMode" exists (its value is always 0); deleting the key turns it
// off. Every later round starts in the stored mode.
namespace zuvo {

bool chaseCameraOn();
void storeChaseCamera(bool on);

}  // namespace zuvo
