#pragma once
// A fixture for the sound components: the game's types, a headless audio
// module (no device: music plays as silence unless a test asks the library
// for worker rendering) and the shipped templates.
#include <string>

#include "audio/sound_manager.h"
#include "platform/audio/audio_module.h"
#include "round/round_test_support.h"

namespace zuvo::test {

class SoundTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    audio = &engine.addModule(std::make_unique<AudioModule>(engine, AudioOutput::None));
    engine.scenes().setTemplateFolder(ZUVO_ASSET_DIR "/templates");
  }
  AudioClipLibrary& clips() { return audio->clips(); }
  // A sound manager with `count` idle channels on child objects, awake.
  SoundManager* makeManager(int count) {
    GameObject* root = engine.createObject("Sounds");
    root->setActive(false);
    auto* manager = root->addComponent<SoundManager>();
    for (int i = 0; i < count; ++i) {
      GameObject* channel = engine.createObject("Channel " + std::to_string(i));
      channel->transform().setParent(&root->transform());
      auto* source = channel->addComponent<AudioSource>();
      source->setPlayOnAwake(false);
      manager->channels.emplace_back(source);
    }
    manager->menuShort = "menu_short";
    manager->menuLong = "menu_long";
    manager->zuvocalypse = "zuvocalypse";
    manager->paint = "paint";
    manager->submitPurchase = "submit_purchase";
    manager->cancelPurchase = "cancel_purchase";
    manager->cashMoney = "cash_money";
    manager->creditBell = "credit_bell";
    manager->raceCheckpoint = "race_checkpoint";
    manager->explosion = "explosion";
    manager->carAlarm = "car_alarm";
    root->setActive(true);
    return manager;
  }
  // Channels of `m` playing `clip` now.
  static int playing(const SoundManager& m, const std::string& clip) {
    int n = 0;
    for (const Ref<AudioSource>& c : m.channels) n += c && c->isPlaying() && c->clip() == clip;
    return n;
  }

  AudioModule* audio = nullptr;
};

}  // namespace zuvo::test
