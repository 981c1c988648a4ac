#pragma once
// Shared pieces of the pool tests: bare scenes (a splash, stages and menus),
// templates built in code that note their activations, the round managers,
// and a PoolManager set up as the splash scene holds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/my_debug.h"
#include "platform/physics/rigidbody.h"
#include "pooling/pool_manager.h"
#include "round/round_test_support.h"

namespace zuvo::test {

// Counts its activations, so a test sees which copies ran activation hooks.
class ActivationCounter : public Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};

// Collects the debug log while alive.
struct DebugLogCapture {
  std::vector<std::string> lines;
  DebugLogCapture() {
    MyDebug::setCapture([this](std::string_view text) { lines.emplace_back(text); });
  }
  ~DebugLogCapture() { MyDebug::setCapture({}); }
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
  }
};

class PoolTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    useBareScenes({"splash", "mall", "holiday", "title", "selectStage"});
    enterScene("splash");
  }

  // A template (never awake) named `name`, with an activation counter and,
  // when asked, a rigid body.
  GameObject* makeTemplate(const std::string& name, bool withBody = false) {
    GameObject* root = engine.createDormant(name);
    root->addComponent<ActivationCounter>();
    if (withBody) root->addComponent<Rigidbody>();
    engine.markTemplate(*root);
    return root;
  }

  // The splash scene's PoolManager with these templates, after its first frame.
  PoolManager* makePoolManager(GameObject* police, GameObject* meteor) {
    PoolManager* manager = keep("PoolManager")->addComponent<PoolManager>();
    manager->policeCar = police;
    manager->fireStone = meteor;
    frame();
    return manager;
  }
  // The usual set-up: round managers, then the pools of police cars and meteors.
  void makeAll() {
    makeManagers();
    policeTemplate = makeTemplate("Police");
    meteorTemplate = makeTemplate("Meteor", true);
    pools = makePoolManager(policeTemplate, meteorTemplate);
  }

  // Takes every free copy of the pool into use, in the order handed out.
  std::vector<GameObject*> takeAll(const std::string& pool) {
    std::vector<GameObject*> out;
    for (GameObject* o = pools->GetPrefab(pool); o; o = pools->GetPrefab(pool)) {
      o->setActive(true);
      out.push_back(o);
    }
    return out;
  }

  GameObject* policeTemplate = nullptr;
  GameObject* meteorTemplate = nullptr;
  PoolManager* pools = nullptr;
};

}  // namespace zuvo::test
