#pragma once
// The runner on foot and the ragdolls on a walled test stage (walls at
// +-60 m, the classic camera rig "mainCamRoot"), with the game's own figure
// and vehicle templates.
#include <string>

#include "driving_test_support.h"
#include "platform/core/transform.h"
#include "vehicles/human_ctrl_cs.h"

namespace zuvo::test {

class OnFootTest : public DrivingTest {
 protected:
  void SetUp() override {
    DrivingTest::SetUp();
    useStages({{"mall", "on_foot"}, {"suburbia", "driving_flat"}});
  }
  // The runner as the spawn point makes it: the player, named "PELAAJA_...".
  HumanCtrlCS* runner(Vec3 at = {0, 0.05f, 0}, float yaw = 0) {
    GameObject* source = engine.scenes().loadTemplate("vehicle_dummy");
    EXPECT_NE(source, nullptr);
    if (!source) return nullptr;
    InstantiateOptions options;
    options.position = at;
    options.rotation = Euler(0, yaw, 0);
    GameObject* r = engine.instantiate(*source, options);
    r->setName("PELAAJA_" + r->name());
    gm->MarkPlayer(&r->transform());
    return r->getComponent<HumanCtrlCS>();
  }
  // A car of the game's templates waiting to be stolen, as the stages place them.
  CarCtrlCS* parkedCar(Vec3 at, float yaw = 180, const std::string& templateName = "vehicle_police") {
    GameObject* source = engine.scenes().loadTemplate(templateName);
    InstantiateOptions options;
    options.position = at;
    options.rotation = Euler(0, yaw, 0);
    options.startInactive = true;
    GameObject* car = engine.instantiate(*source, options);
    car->getComponent<CarCtrlCS>()->parked = true;
    car->setActive(true);
    return car->getComponent<CarCtrlCS>();
  }
  // Live "Score" objects (ragdolls, standing figures) of this name.
  int countHarmless(const std::string& name) {
    int n = 0;
    for (GameObject* o : engine.findGameObjectsWithTag("Score")) n += o->name() == name;
    return n;
  }
};

}  // namespace zuvo::test
