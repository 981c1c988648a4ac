/*
 * Adds the component types to the registry passed in, one call per type, and keeps no state. A
 * further type needs both its header and its own line here.
 */
#include "menus/paint_shop_components.h"

#include "platform/core/type_info.h"
#include "menus/kooste.h"
#include "menus/paint_button_colorize.h"
#include "menus/paint_display_model.h"
#include "menus/paint_shop_row.h"
#include "menus/purchase_general_button.h"

namespace zuvo {

void registerPaintShopComponents(ComponentRegistry& registry) {
  registry.add<ButtonColorize>();
  registry.add<PaintShopRow>();
  registry.add<PaintShopArrow>();
  registry.add<VehicleDisplayModel>();
  registry.add<Kooste>();
  registry.add<GeneralButton>();
}

}  // namespace zuvo
