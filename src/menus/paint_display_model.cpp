/*
 * Gives its object a mesh filter naming the model, once the model is known to exist.
 */
#include "menus/paint_display_model.h"

#include <filesystem>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_library.h"

namespace zuvo {

void VehicleDisplayModel::describe(TypeBuilder<VehicleDisplayModel>& b) {
  b.name("VehicleDisplayModel").field("model", &VehicleDisplayModel::model);
}

void VehicleDisplayModel::Awake() {
  if (model.empty()) return;
  std::error_code ec;
  // The name is checked before it becomes part of a path, and the error_code overload reports a
  // failed lookup as false instead of throwing. findModel runs only when the file is there.
  const bool shipped = isPlainFileName(model) &&
                       std::filesystem::is_regular_file(assetRoot() + "/models/" + model + ".json", ec);
  if (!shipped || !findModel(model)) {
    log::info("menus", gameObject().name() + ": no model '" + model + "' yet; shown empty");
    return;
  }
  MeshFilter* filter = getComponent<MeshFilter>();
  if (!filter) filter = gameObject().addComponent<MeshFilter>();
  filter->model = model;
}

}  // namespace zuvo
