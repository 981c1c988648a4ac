/*
 * Shows one vehicle model of a row and passes presses on to it. The arrows send Forward or
 * Backward, which move the shared index and call show to switch the models and the name. A Click
 * goes to the shown model, whose own handler does the repainting. Stepping doesn't change the
 * stored player car.
 */
#include "menus/paint_shop_row.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/storage/settings_store.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "common/vehicle_catalogue.h"

namespace zuvo {

void PaintShopRow::describe(TypeBuilder<PaintShopRow>& b) {
  b.name("PaintShopRow")
      .field("models", &PaintShopRow::models)
      .field("nameText", &PaintShopRow::nameText)
      .message("Forward", &PaintShopRow::Forward)
      .message("Backward", &PaintShopRow::Backward)
      .message("Click", &PaintShopRow::Click);
}

void PaintShopRow::Start() {
  selected = Engine::current().settings().getInt(keys::kPlayerCar);
  // A stored car beyond this row, or a negative one, opens on the first model.
  if (selected < 0 || selected >= static_cast<int>(models.size())) selected = 0;
  show();
}

void PaintShopRow::show() {
  // Activating a model also triggers its OnEnable, through which a ButtonColorize hands its paint
  // list to the round manager.
  for (size_t k = 0; k < models.size(); ++k)
    if (GameObject* m = models[k].get()) m->setActive(static_cast<int>(k) == selected);
  // The index is used for the catalogue too, so models must follow its order. A row longer than
  // the catalogue keeps the previous name.
  if (TextMesh* name = nameText.get(); name && selected >= 0 && selected < kVehicleCount)
    name->text = std::string(vehicleList()[static_cast<size_t>(selected)].key);
}

void PaintShopRow::Forward() {
  if (models.empty()) return;
  selected = (selected + 1) % static_cast<int>(models.size());
  show();
}

void PaintShopRow::Backward() {
  if (models.empty()) return;
  // Wraps from the first model to the last: with three models, 0 steps to 2.
  selected = selected <= 0 ? static_cast<int>(models.size()) - 1 : selected - 1;
  show();
}

void PaintShopRow::Click() {
  if (selected < 0 || selected >= static_cast<int>(models.size())) return;
  if (GameObject* m = models[static_cast<size_t>(selected)].get()) m->sendMessage("Click");
}

void PaintShopArrow::describe(TypeBuilder<PaintShopArrow>& b) {
  b.name("PaintShopArrow")
      .field("target", &PaintShopArrow::target)
      .field("forwardButton", &PaintShopArrow::forwardButton)
      .message("Click", &PaintShopArrow::Click);
}

void PaintShopArrow::Click() {
  roundSounds().MenuClick(false);
  if (GameObject* t = target.get()) t->sendMessage(forwardButton ? "Forward" : "Backward");
}

}  // namespace zuvo
