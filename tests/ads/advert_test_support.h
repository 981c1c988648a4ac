#pragma once
// The advert tests' fixture: the economy's managers, a steering manager for
// the any-key test, and an advert manager with an overlay built as the
// "house_advert" template builds it (its own camera and picker on the advert
// layer, a countdown and a close button), after its first frame.
#include "ads/ad_manager.h"
#include "ads/advert_overlay.h"
#include "common/advert_cover.h"
#include "common/my_scene_loader.h"
#include "input/click_buttons.h"
#include "input/gamepad_manager.h"
#include "platform/core/clock.h"
#include "platform/render/camera_component.h"
#include "progress/economy_test_support.h"

namespace zuvo::test {

class AdvertTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    useInput();
    useBareScenes({"splash", "title", "selectStage", "mall", "purchase_preview", "chooseReward", "adFailed"});
    makeEconomy();
    keep("GamepadManager")->addComponent<GamepadManager>();
  }
  // The advert manager; `fillRate` 0 fills no request.
  void makeAdverts(float fillRate = 1) {
    GameObject* manager = keep("AdManager");
    manager->setActive(false);
    ads = manager->addComponent<AdManager>();
    ads->fillRate = fillRate;
    GameObject* overlay = child(*manager, "HouseAdvert");
    overlay->addComponent<AdvertOverlay>()->countdownText = Ref<TextMesh>(child(*overlay, "Countdown")->addComponent<TextMesh>());
    GameObject* camera = child(*overlay, "Camera_ADVERT");
    camera->addComponent<Camera>()->cullingMask = 1 << kAdvertLayer;
    advertPicker = camera->addComponent<ClickButtons>();
    GameObject* close = child(*overlay, "Advert_Close");
    close->setTag("Button");
    close->addComponent<AdvertCloseButton>();
    ads->overlay = ObjectRef(overlay);
    manager->setActive(true);
    frame();
    ads->unattended = false;  // a player's run
  }
  GameObject* child(GameObject& parent, const std::string& name) {
    GameObject* o = engine.createObject(name);
    o->setLayer(kAdvertLayer);
    o->transform().setParent(&parent.transform(), false);
    return o;
  }
  // A scene's menu camera with its picker, on the default layer.
  ClickButtons* menuPicker() {
    GameObject* o = engine.createObject("Main Camera");
    o->addComponent<Camera>();
    return o->addComponent<ClickButtons>();
  }
  const std::string& scene() { return engine.scenes().activeName(); }
  // Until the advert requested now has answered (one second of real time).
  void waitForLoad() { seconds(1.1f); }

  AdManager* ads = nullptr;
  ClickButtons* advertPicker = nullptr;
};

}  // namespace zuvo::test
