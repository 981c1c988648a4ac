#pragma once
// An engine with the render components registered and a headless (null)
// render module on a 640x480 virtual screen, plus helpers that build
// cameras and primitives in code.
#include <memory>
#include <string>

#include "platform/core/core_test_support.h"
#include "platform/core/game_object.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "platform/render/render_module.h"

namespace zuvo::test {

class RenderEngineTest : public EngineTest {
 public:
  static constexpr int kWidth = 640, kHeight = 480;

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerRenderComponents();
    RenderModuleConfig config;
    config.mode = RenderMode::Null;
    config.width = kWidth;
    config.height = kHeight;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr);
    render = &engine.addModule(std::move(module));
  }

 public:
  // A perspective camera at `position` turned by Euler `degrees` (x pitches down).
  Camera* camera(const std::string& name, Vec3 position, Vec3 degrees = {}, bool main = true) {
    GameObject* o = engine.createObject(name);
    if (main) o->setTag("MainCamera");
    o->transform().setLocalPosition(position);
    o->transform().setLocalRotation(Euler(degrees));
    return o->addComponent<Camera>();
  }

  // A lit box of `size` at `position`.
  MeshRenderer* box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}, int layer = 0) {
    GameObject* o = engine.createObject(name);
    o->setLayer(layer);
    o->transform().setLocalPosition(position);
    MeshFilter* f = o->addComponent<MeshFilter>();
    f->mesh = "box";
    f->size = size;
    return o->addComponent<MeshRenderer>();
  }

  RenderModule* render = nullptr;
};

}  // namespace zuvo::test
