#pragma once
// Shared pieces of the credit, purchase and scratch-card tests: a recording
// stand-in for the economy's sounds, and a fixture with the round managers,
// the purchase manager and the text table.
#include <string>
#include <vector>

#include "csv/localization_manager.h"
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

  RecordingEconomySounds* sounds = nullptr;
  PurchaseManager* purchases = nullptr;
};

}  // namespace zuvo::test
