/*
 * Finds a vehicle's paintable parts by object name and gives them the stored paint texture.
 * Collecting and painting are separate steps: the caller keeps the lists that collectPaintParts
 * refills and passes the parts to paintParts.
 */
#include "vehicles/paint_parts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "round/general_manager.h"
#include "vehicles/paint_key.h"

namespace zuvo {

bool isPaintPartName(const std::string& name) {
  static constexpr std::array<std::string_view, 9> kPaintParts = {"kori",   "rengas", "renkaat",  "quil",  "turbo",
                                                                 "Driver", "kauha",  "propelli", "siivet"};
  // A match anywhere in the name counts, with case respected: "rengas_2" is a part, "driver" is
  // not.
  for (std::string_view p : kPaintParts)
    if (name.find(p) != std::string::npos) return true;
  return false;
}

void collectPaintParts(GameObject& vehicle, std::vector<Ref<Renderer>>& children, std::vector<ObjectRef>& parts) {
  children.clear();
  parts.clear();
  for (Renderer* r : vehicle.getComponentsInChildren<Renderer>()) {
    if (!r->enabled()) continue;
    children.emplace_back(r);
    const ObjectRef part = r->gameObject().ref();
    // An object with several renderers is listed once as a part, though `children` holds every
    // enabled renderer.
    if (isPaintPartName(r->gameObject().name()) && std::find(parts.begin(), parts.end(), part) == parts.end())
      parts.push_back(part);
  }
}

void paintParts(const std::vector<ObjectRef>& parts, CarType type) {
  const std::string key = paintKey(type);
  SettingsStore& settings = Engine::current().settings();
  GeneralManager* gm = GeneralManager::Instance.get();
  // Checking the key before reading it lets a vehicle without a stored paint keep its own
  // textures.
  if (parts.empty() || !gm || !settings.hasKey(key)) return;
  const std::string texture = gm->getCarTexture(settings.getInt(key));
  for (const ObjectRef& part : parts) {
    if (!part) continue;
    if (auto* renderer = part->getComponent<MeshRenderer>()) renderer->material().texture = texture;
  }
}

}  // namespace zuvo
