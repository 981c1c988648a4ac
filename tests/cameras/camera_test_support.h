#pragma once
// Shared pieces of the camera tests: the round managers on bare stage scenes,
// a headless render module on a 640x480 virtual screen, the game's templates,
// and a quality setting that records what is asked of it.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera_component.h"
#include "platform/render/render_module.h"
#include "common/round_collaborators.h"
#include "round/round_test_support.h"

namespace zuvo::test {

class RecordingQuality : public Component, public GraphicsQuality {
 public:
  std::vector<int> levels;  // every level set, in order
  void Awake() override { ServiceSlot<GraphicsQuality>::provide(*this); }
  void OnDestroy() override { ServiceSlot<GraphicsQuality>::withdraw(*this); }
  int qualityLevel() const override { return levels.empty() ? 1 : levels.back(); }
  void setQualityLevel(int level, bool) override { levels.push_back(level); }
  void setShadowResolutionHigh(bool) override {}
  int antiAliasing() const override { return 0; }
  void setAntiAliasing(int) override {}
};

class CameraTest : public RoundTest {
 public:
  static constexpr int kWidth = 640, kHeight = 480;

 protected:
  void SetUp() override {
    RoundTest::SetUp();
    RenderModuleConfig config;
    config.mode = RenderMode::Null;
    config.width = kWidth;
    config.height = kHeight;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr);
    engine.addModule(std::move(module));
    useBareScenes({"splash", "mall", "forest"});
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
    makeManagers();
    quality = keep("Quality")->addComponent<RecordingQuality>();
    enterScene("mall");
    startRound();
  }

  Camera* camera(const std::string& name, Vec3 at, bool orthographic, Transform* parent = nullptr) {
    GameObject* o = engine.createObject(name);
    if (parent) o->transform().setParent(parent, false);
    o->transform().setLocalPosition(at);
    Camera* c = o->addComponent<Camera>();
    c->projection = orthographic ? CameraProjection::Orthographic : CameraProjection::Perspective;
    return c;
  }

  RecordingQuality* quality = nullptr;
};

}  // namespace zuvo::test
