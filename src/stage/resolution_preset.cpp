/*
 * Measures the screen at start and, when it is too large, caps the renderer and stores the
 * resulting size. The size calculation is a separate function that touches no state, so Start
 * alone has the side effects.
 */
#include "stage/resolution_preset.h"

#include <cmath>
#include <string>

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "platform/render/render_api.h"
#include "platform/render/render_module.h"
#include "platform/render/window.h"

namespace zuvo {

namespace {
constexpr int kCappedLongSide = 1280;  // the longer side after a cap, whatever maxReso says

// Prefers the window's drawable size and falls back to the graphics screen size when there is no
// render module or window.
render::RenderSize screenSize() {
  const RenderModule* render = RenderModule::find();
  if (render && render->window()) return render->window()->drawableSize();
  return {graphics::screenWidth(), graphics::screenHeight()};
}
}  // namespace

std::optional<render::RenderSize> cappedScreenSize(int width, int height, int maxReso) {
  if (width <= maxReso && height <= maxReso) return std::nullopt;
  const bool wide = width >= height;
  const int longer = wide ? width : height, shorter = wide ? height : width;
  // Computed in double so the ratio is not truncated: 2560 x 1440 gives 1280 * 1440 / 2560 = 720,
  // and a portrait 1440 x 2560 gives 720 x 1280.
  const int scaled = static_cast<int>(std::nearbyint(static_cast<double>(kCappedLongSide) * shorter / longer));
  return wide ? render::RenderSize{kCappedLongSide, scaled} : render::RenderSize{scaled, kCappedLongSide};
}

void ResolutionPreset::describe(TypeBuilder<ResolutionPreset>& b) {
  b.name("ResolutionPreset").field("maxReso", &ResolutionPreset::maxReso);
}

void ResolutionPreset::Start() {
  const render::RenderSize screen = screenSize();
  const std::optional<render::RenderSize> capped = cappedScreenSize(screen.width, screen.height, maxReso);
  if (!capped) return;
  // Only the longer side is handed over; the shorter one computed above goes into the stored text.
  graphics::setResolutionCap(kCappedLongSide);
  Engine::current().settings().setString(keys::kCurrentResolution,
                                         std::to_string(capped->width) + "x" + std::to_string(capped->height));
}

}  // namespace zuvo
