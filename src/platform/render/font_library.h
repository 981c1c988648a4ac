#pragma once
// The one text font of the game (DejaVu Sans from the game data), packed into
// an atlas on first use and kept for the rest of the process (a few ms and a
// few MB once). Null, with one error line, when the font file is missing:
// text is then not drawn, and nothing else breaks.
#include "platform/render/font_atlas.h"

namespace zuvo {

const render::FontAtlas* sharedFont();

}  // namespace zuvo
