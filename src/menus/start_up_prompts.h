#pragma once
// The prompts around start-up: the consent panel on the first run and the
// rating prompt once per cycle of the boot counter.
//
// ConsentOnFirstRun (beside the boot scene's Goto): until the agreement is
// accepted ("AgreementDone" > 0), boot leads to "agreement" instead of its
// own next scene. RatingOnBootCount (beside the splash screen): when this
// run's boot counter ("StartNumber") has reached "NagTime", the splash leads
// to "rateApp" instead of the title. Both only act while start-up prompts
// are enabled: the game turns them on for a player's windowed run; headless,
// scripted, autopilot and screenshot runs (and tests) pass straight through.
//
// RatePanels ("agreement"): AcceptAgreement() stores the choice and moves on;
// a start after that passes the panel at once. NotNow() and RateApp() record
// the rating choice in "BootCount" (RateApp also opens the store page), once.
// Goto(key) opens a build-settings address; Onwards() moves on.
//
// RateCS (the buttons of "rateApp"): the rate-now button opens the store
// page after a short press and stores "NagTime" = 20; the not-now button
// stores "NagTime" = 5; both return to the title. Addresses are keys of the
// build settings' allow-list, never free text.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/sequence.h"
#include "platform/math/vector.h"

namespace zuvo {

class SettingsStore;

void setStartUpPromptsEnabled(bool enabled);
bool startUpPromptsEnabled();

// The scene a start-up step leads to: "agreement" before consent, "rateApp"
// at the end of the boot counter's cycle, else `next`.
std::string consentOrNext(const SettingsStore& settings, const std::string& next);
std::string ratingOrNext(const SettingsStore& settings, int bootCount, const std::string& next);

class ConsentOnFirstRun : public Component {
 public:
  static void describe(TypeBuilder<ConsentOnFirstRun>& b);
  void Awake() override;
};

class RatingOnBootCount : public Component {
 public:
  static void describe(TypeBuilder<RatingOnBootCount>& b);
  void Update() override;

 private:
  bool checked_ = false;
};

class RatePanels : public Component {
 public:
  static void describe(TypeBuilder<RatePanels>& b);
  std::string whereTo = "splash";
  bool clicked = false;

  void Awake() override;
  void Start() override { clicked = false; }
  void AcceptAgreement();
  void NotNow();
  void RateApp();
  void Goto(const std::string& addressKey);
  void Onwards();
};

class RateCS : public Component {
 public:
  static void describe(TypeBuilder<RateCS>& b);
  bool yesButton = true;
  std::string url = "store_page";  // build-settings address key
  std::vector<Color> materials;    // empty, or [0] normal, [1] pressed
  Vec3 startScale = Vec3::one(), onClickScale = Vec3::one();

  void Start() override;
  void Click();

 private:
  void showLook(size_t index);
  static Task rateNow(Ref<RateCS> self);
  bool pressed_ = false;
};

}  // namespace zuvo
