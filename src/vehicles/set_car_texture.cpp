/*
 * Applies the player's stored paint to a vehicle model. Awake turns myType into the settings key,
 * and Start, which needs that key, collects the paintable renderers and gives them the texture the
 * round manager returns for the stored number.
 */
#include "vehicles/set_car_texture.h"

#include <array>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/my_debug.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "vehicles/paint_key.h"

namespace zuvo {

void SetCarTexture::describe(TypeBuilder<SetCarTexture>& b) {
  std::vector<std::string> types;
  // The names must stay in CarType order, since the index is the enum value.
  for (int i = 0; i < kCarTypeCount; ++i) types.emplace_back(carTypeName(static_cast<CarType>(i)));
  b.name("SetCarTexture").field("myType", &SetCarTexture::myType, types);
}

bool SetCarTexture::isPaintedPart(const std::string& name) {
  static constexpr std::array<std::string_view, 7> kParts = {"kori",  "renkaat", "rengas", "Driver",
                                                            "kauha", "propelli", "siivet"};
  for (std::string_view p : kParts)
    if (name.find(p) != std::string::npos) return true;
  return false;
}

void SetCarTexture::Awake() {
  carType = std::string(carTypeName(myType));
  paintCode = paintKey(myType);
}

void SetCarTexture::Start() {
  GeneralManager* gm = GeneralManager::Instance.get();
  if (!gm) {
    MyDebug::Log("GM missing");
    return;
  }
  if (gm->getCarTextures().empty()) return;
  // Cleared first so that a repeated Start would not list a renderer twice.
  maalattavakohde.clear();
  for (MeshRenderer* r : gameObject().getComponentsInChildren<MeshRenderer>(true))
    if (isPaintedPart(r->gameObject().name())) maalattavakohde.emplace_back(r);
  SettingsStore& settings = Engine::current().settings();
  // Asking hasKey first keeps an unset paint apart from a stored 0.
  if (maalattavakohde.empty() || !settings.hasKey(paintCode)) return;
  const std::string texture = gm->getCarTexture(settings.getInt(paintCode));
  for (const Ref<MeshRenderer>& r : maalattavakohde)
    if (MeshRenderer* renderer = r.get()) renderer->material().texture = texture;
}

}  // namespace zuvo
