#pragma once
// Shared pieces of the credit, purchase and scratch-card tests: a recording
// stand-in for the economy's sounds, and a fixture with the round managers,
// the purchase manager and the text table.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "csv/localization_manager.h"
#include "platform/input/input_module.h"
#include "platform/render/text_mesh_component.h"
#include "progress/economy_services.h"
#include "progress/purchase_manager.h"
#include "round/round_test_support.h"

namespace zuvo::test {

class RecordingEconomySounds : public Component, public EconomySounds {
 public:
  std::vector<std::string> played;
  void Awake() override { ServiceSlot<EconomySounds>::provide(*this); }
  void OnDestroy() override { ServiceSlot<EconomySounds>::withdraw(*this); }
  void Money() override { played.push_back("Money"); }
  void Bell() override { played.push_back("Bell"); }
  void Paint() override { played.push_back("Paint"); }
  void SubmitPurchase() override { played.push_back("SubmitPurchase"); }
  void CancelPurchase() override { played.push_back("CancelPurchase"); }
  int count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : played) n += s == sound;
    return n;
  }
};

class EconomyTest : public RoundTest {
 protected:
  // The round managers, the text table and the purchase manager, started.
  void makeEconomy() {
    keep("LocalizationManager")->addComponent<LocalizationManager>();
    sounds = keep("Sounds")->addComponent<RecordingEconomySounds>();
    makeManagers();
    purchases = keep("PurchaseManager")->addComponent<PurchaseManager>();
    frame();
  }
  // An object with a text mesh and component T, after its first frame.
  template <class T>
  T* display(const std::string& name = "Display") {
    GameObject* o = engine.createObject(name);
    o->addComponent<TextMesh>();
    T* c = o->addComponent<T>();
    frame();
    return c;
  }
  static const std::string& textOf(const Component& c) { return c.getComponent<TextMesh>()->text; }
  int bank() { return settings().getInt("totalMoney"); }
  // An input module whose keys the test presses.
  void useInput() {
    input_ = &engine.addModule(std::make_unique<InputModule>(engine));
    input_->setEventPump([this] {
      if (auto f = std::exchange(nextFrame_, nullptr)) f(input_->input().state());
    });
  }
  // A frame in which `key` goes down, then one in which it is let go.
  void pressKey(Key key) {
    nextFrame_ = [key](InputState& s) { s.setKey(key, true); };
    frame();
    nextFrame_ = [key](InputState& s) { s.setKey(key, false); };
    frame();
  }

  RecordingEconomySounds* sounds = nullptr;
  PurchaseManager* purchases = nullptr;

 private:
  InputModule* input_ = nullptr;
  std::function<void(InputState&)> nextFrame_;
};

}  // namespace zuvo::test
