#pragma once
// Registers every component type the scene files may name.
namespace zuvo {
void registerGameComponents();
}
