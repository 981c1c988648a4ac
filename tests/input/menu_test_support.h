#pragma once
// A small menu world for the menu tests: the round managers, input, physics
// (for picking) and an orthographic interface camera looking along +z from
// z = -10, plus helpers to place buttons, tap them and press keys.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "input/click_buttons.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_module.h"
#include "platform/render/camera_component.h"
#include "round/round_test_support.h"

namespace zuvo::test {

// Counts the "Click"s its object receives.
class ClickCounter : public Component {
 public:
  static void describe(TypeBuilder<ClickCounter>& b) { b.name("ClickCounter").message("Click", &ClickCounter::Click); }
  int clicks = 0;
  void Click() { ++clicks; }
};

class MenuWorldTest : public RoundTest {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override {
    RoundTest::SetUp();
    input = &engine.addModule(std::make_unique<InputModule>(engine));
    input->setScreenSize(kWidth, kHeight);
    input->setEventPump([this] {
      if (auto f = std::exchange(nextFrame_, nullptr)) f(input->input().state());
    });
    engine.addModule(std::make_unique<PhysicsModule>(engine));
    useBareScenes({"splash", "title", "mall"});
    makeManagers();
    enterScene("title");
  }
  InputState& state() { return input->input().state(); }
  void frameWith(std::function<void(InputState&)> events) {
    nextFrame_ = std::move(events);
    frame();
  }
  // An orthographic camera (half height 5) at z = -10 that picks in `phase`.
  ClickButtons* makePickingCamera(CameraPhase phase, const std::string& name = "Camera", float depth = 0) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition({0, 0, -10});
    auto* cam = o->addComponent<Camera>();
    cam->projection = CameraProjection::Orthographic;
    cam->orthographicSize = 5;
    cam->depth = depth;
    o->setActive(false);
    auto* picker = o->addComponent<ClickButtons>();
    picker->myPhase = phase;
    o->setActive(true);
    return picker;
  }
  // A button plate (2 x 1) tagged "Button" at `at`.
  GameObject* makeButton(const std::string& name, Vec3 at) {
    GameObject* o = engine.createObject(name);
    o->setTag("Button");
    o->transform().setPosition(at);
    o->addComponent<BoxCollider>()->setSize({2, 1, 0.2f});
    return o;
  }
  // The screen pixel a world point shows at through `picker`'s camera.
  Vec2 pixelOf(ClickButtons* picker, Vec3 world) {
    const Vec3 p = picker->camera()->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  // Presses the pointer at `pixel` for one frame, then releases it.
  void tap(Vec2 pixel) {
    frameWith([pixel](InputState& s) { s.mouseButton(0, true, pixel); });
    frameWith([pixel](InputState& s) { s.mouseButton(0, false, pixel); });
  }
  void pressKey(Key key) {
    frameWith([key](InputState& s) { s.setKey(key, true); });
    frameWith([key](InputState& s) { s.setKey(key, false); });
  }

  InputModule* input = nullptr;

 private:
  std::function<void(InputState&)> nextFrame_;
};

}  // namespace zuvo::test
