#pragma once
// Paints a shown vehicle model with its stored paint: the renderers below it
// whose names mark a body, tyre, driver, bucket, propeller or wing part take
// the round manager's texture for the stored `paintCode` ("CARpaint",
// "ICE_CLEANERpaint"). Without a round manager it logs "GM missing" and
// stops; without paint textures, paint parts or a stored paint nothing changes.
#include <string>
#include <vector>

#include "common/car_type.h"
#include "platform/core/component.h"

namespace zuvo {

class MeshRenderer;

class SetCarTexture : public Component {
 public:
  static void describe(TypeBuilder<SetCarTexture>& b);

  std::vector<Ref<MeshRenderer>> maalattavakohde;  // the renderers painted
  CarType myType = CarType::CAR;                   // scene
  std::string carType = "CAR";
  std::string paintCode = "CARpaint";

  void Awake() override;
  void Start() override;

  static bool isPaintedPart(const std::string& name);
};

}  // namespace zuvo
