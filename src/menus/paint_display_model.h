#pragma once
// VehicleDisplayModel: shows the composite model `model` on its object's
// MeshFilter when that model exists; a model not made yet is logged and the
// display left empty, so a menu can name every vehicle's model before all
// of them are built.
#include <string>

#include "platform/core/component.h"

namespace zuvo {

class VehicleDisplayModel : public Component {
 public:
  static void describe(TypeBuilder<VehicleDisplayModel>& b);
  std::string model;  // e.g. "vehicle_bubble"
  void Awake() override;
};

}  // namespace zuvo
