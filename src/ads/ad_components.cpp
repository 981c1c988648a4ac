/*
 * Adds the advert component types to the given registry, including the marker types that have no
 * behaviour, so that scenes can contain them.
 */
#include "ads/ad_components.h"

#include "ads/ad_buttons.h"
#include "ads/ad_manager.h"
#include "ads/advert_overlay.h"
#include "platform/core/type_info.h"

namespace zuvo {

void registerAdComponents(ComponentRegistry& registry) {
  registry.add<AdManager>();
  registry.add<AdvertOverlay>();
  registry.add<AdvertCloseButton>();
  registry.add<ButtonAdsPls>();
  registry.add<AdGuide>();
  registry.add<AdFailedScreen>();
  registry.add<AdvertPreview>();
  registry.add<MyAdLoader>();
  registry.add<Banneri>();
}

}  // namespace zuvo
