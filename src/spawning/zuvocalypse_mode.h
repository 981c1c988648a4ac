#pragma once
// The Zuvocalypse switch: the stored int "Zuvocalypse" above 0. Read when
// needed, never cached across scenes; the settings menu flips it.
namespace zuvo {

bool zuvocalypseOn();

}  // namespace zuvo
