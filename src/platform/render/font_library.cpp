/*
 * Loads the font on the first call and keeps the outcome, failure included, so the file is not
 * tried again.
 */
#include "platform/render/font_library.h"

#include <optional>

namespace zuvo {

const render::FontAtlas* sharedFont() {
  static const std::optional<render::FontAtlas> font = render::FontAtlas::load();
  return font ? &*font : nullptr;
}

}  // namespace zuvo
