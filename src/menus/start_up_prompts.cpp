/*
 * Steers the start-up scenes by rewriting the `whereTo` of neighbouring components, and handles
 * the buttons of the prompt scenes themselves. The settings store links the two halves: the panels
 * write the agreement and the nag cycle, and consentOrNext() and ratingOrNext() read them on a
 * later start. The two steering components check the enabled flag first, while the panels and
 * buttons work regardless of it.
 */
#include "menus/start_up_prompts.h"

#include "common/my_scene_loader.h"
#include "common/round_collaborators.h"
#include "common/setting_keys.h"
#include "menus/menu_setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/os/open_address.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/settings_store.h"
#include "round/scene_timers.h"
#include "round/splash_screen.h"

namespace zuvo {

namespace {
// Off until the game turns it on, so a run that never calls the setter sees no redirection.
bool g_promptsEnabled = false;
constexpr float kRatePressSeconds = 0.1f;  // game time, twice
constexpr int kNagAfterRating = 20, kNagAfterNotNow = 5;
constexpr int kBootCountNotNow = 0, kBootCountRated = 999;

SettingsStore& promptSettings() { return Engine::current().settings(); }
}  // namespace

void setStartUpPromptsEnabled(bool enabled) { g_promptsEnabled = enabled; }
bool startUpPromptsEnabled() { return g_promptsEnabled; }

std::string consentOrNext(const SettingsStore& settings, const std::string& next) {
  return settings.getInt(menu_keys::kAgreementDone) > 0 ? next : "agreement";
}

std::string ratingOrNext(const SettingsStore& settings, int bootCount, const std::string& next) {
  const int cycle = settings.getInt(keys::kNagTime);
  // The match is exact: with a cycle of 5, boot 5 leads to "rateApp" and boot 6 does not. A cycle
  // of 0 or less turns the prompt off.
  return cycle > 0 && bootCount == cycle ? "rateApp" : next;
}

void ConsentOnFirstRun::describe(TypeBuilder<ConsentOnFirstRun>& b) { b.name("ConsentOnFirstRun"); }

void ConsentOnFirstRun::Awake() {
  if (!startUpPromptsEnabled()) return;
  // The present target is passed as the fallback, so it stays unchanged once consent is stored.
  if (Goto* next = getComponent<Goto>()) next->whereTo = consentOrNext(promptSettings(), next->whereTo);
}

void RatingOnBootCount::describe(TypeBuilder<RatingOnBootCount>& b) { b.name("RatingOnBootCount"); }

// On the first frame, after the splash has advanced this run's counter.
void RatingOnBootCount::Update() {
  // Checks a single time, whatever the outcome; enabling the prompts later has no effect on this
  // component.
  if (checked_) return;
  checked_ = true;
  if (!startUpPromptsEnabled()) return;
  if (SplashScreen* splash = getComponent<SplashScreen>())
    splash->whereTo = ratingOrNext(promptSettings(), splash->moneskaynnistys, splash->whereTo);
}

void RatePanels::describe(TypeBuilder<RatePanels>& b) {
  b.name("RatePanels")
      .field("whereTo", &RatePanels::whereTo)
      .message("AcceptAgreement", &RatePanels::AcceptAgreement)
      .message("NotNow", &RatePanels::NotNow)
      .message("RateApp", &RatePanels::RateApp)
      .message("Goto", &RatePanels::Goto)
      .message("Onwards", &RatePanels::Onwards);
}

void RatePanels::Awake() {
  if (promptSettings().getInt(menu_keys::kAgreementDone) > 0) MySceneLoader::LoadLevel(whereTo);
}

void RatePanels::AcceptAgreement() {
  promptSettings().setInt(menu_keys::kAgreementDone, 1);
  // The choice is kept even if the game stops before its next save.
  promptSettings().save();
  MySceneLoader::LoadLevel(whereTo);
}

void RatePanels::NotNow() {
  // NotNow() and RateApp() share this flag, so the first press wins and the other can no longer
  // overwrite its choice.
  if (clicked) return;
  clicked = true;
  promptSettings().setInt(menu_keys::kBootCount, kBootCountNotNow);
  MySceneLoader::LoadLevel(whereTo);
}

void RatePanels::RateApp() {
  if (clicked) return;
  clicked = true;
  promptSettings().setInt(menu_keys::kBootCount, kBootCountRated);
  os::openAddress("store_page");
  MySceneLoader::LoadLevel(whereTo);
}

void RatePanels::Goto(const std::string& addressKey) { os::openAddress(addressKey); }

void RatePanels::Onwards() { MySceneLoader::LoadLevel(whereTo); }

void RateCS::describe(TypeBuilder<RateCS>& b) {
  b.name("RateCS")
      .field("yesButton", &RateCS::yesButton)
      .field("url", &RateCS::url)
      .field("materials", &RateCS::materials)
      .message("Click", &RateCS::Click);
}

void RateCS::Start() {
  // Taken once here, so the press can shrink to 90% and return to the exact scale the scene gave.
  startScale = transform().localScale();
  onClickScale = startScale * 0.9f;
}

void RateCS::showLook(size_t index) {
  // Index 1 is used by the press, so both colours must exist; a shorter list leaves the look
  // alone.
  if (materials.size() < 2) return;
  if (MeshRenderer* r = getComponent<MeshRenderer>()) r->material().color = materials[index];
}

void RateCS::Click() {
  if (!yesButton) {
    promptSettings().setInt(keys::kNagTime, kNagAfterNotNow);
    MySceneLoader::LoadLevel("title");
    return;
  }
  // One rating per visit: a second tap while the press runs does nothing.
  if (pressed_) return;
  pressed_ = true;
  // The coroutine gets a Ref because the button may be destroyed while it waits.
  startCoroutine(rateNow(Ref<RateCS>(this)));
}

Task RateCS::rateNow(Ref<RateCS> self) {
  // The waits below run in game time, so a paused clock would hold the button in its pressed look.
  Time::setTimeScale(1);
  self->showLook(1);
  if (AudioSource* sound = self->getComponent<AudioSource>()) sound->Play();
  self->transform().setLocalScale(self->onClickScale);
  co_await WaitForSeconds{kRatePressSeconds};
  // The wait may outlive the button; nothing is stored or opened if it is gone.
  if (!self) co_return;
  self->transform().setLocalScale(self->startScale);
  self->showLook(0);
  // Stored before the address opens and the second wait begins, so the longer cycle holds even if
  // the button goes away meanwhile.
  promptSettings().setInt(keys::kNagTime, kNagAfterRating);
  os::openAddress(self->url);
  co_await WaitForSeconds{kRatePressSeconds};
  if (self) MySceneLoader::LoadLevel("title");
}

}  // namespace zuvo
