#pragma once
// The stored on/off switches the settings menu flips and many parts of the
// game follow. Read when needed, never cached across scenes.
namespace zuvo {

// The Zuvocalypse mode is on ("Zuvocalypse" > 0).
bool zuvocalypseOn();
// The weather option is on ("WeatherChanges" > 0).
bool weatherOptionOn();

}  // namespace zuvo
