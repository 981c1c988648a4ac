/*
 * Runs the cloud check, load and upload as chains of asynchronous slot calls, in which the handler
 * of one step starts the next. slotFor admits a request and numbers it, answer marks the step
 * being waited for and wraps its handler, and pending_ and request_ together decide whether an
 * arriving answer is still wanted. Fetched text must pass the decoder and the counting rules
 * before it can cause an upload or replace stored progress. The "MySaves" setting carries progress
 * both ways: it is the payload of an upload, and a winning cloud copy is put there before the
 * store reloads.
 */
#include "social/cloud_save.h"

#include "common/my_scene_loader.h"
#include "common/service_slot.h"
#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"
#include "progress/data_manager.h"
#include "social/cloud_bank_file.h"
#include "social/cloud_text_decoder.h"

namespace zuvo {

namespace {
constexpr std::string_view kCloudCheck = "CloudCheck";
constexpr std::string_view kCloudLog = "cloud";
SettingsStore& cloudSettings() { return Engine::current().settings(); }
}  // namespace

// Without a store both numbers are 0. Decoded cloud banks are never below 0, so the check then
// finds no poorer cloud copy and uploads nothing.
ProgressCounts localCounts() {
  const DataManager* store = DataManager::Instance.get();
  if (!store) return {};
  return {store->unlockedCount(), store->getMoneyCount()};
}

void CloudSave::describe(TypeBuilder<CloudSave>& b) {
  b.name("CloudSave")
      .message("CheckCloudSave", &CloudSave::CheckCloudSave)
      .message("showUI", &CloudSave::showUI)
      .message("LoadFromCloud", &CloudSave::LoadFromCloud)
      .message("MergeWith", &CloudSave::MergeWith)
      .message("Save", &CloudSave::Save);
}

void CloudSave::Awake() {
  ServiceSlot<CloudSaveCheck>::provide(*this);
  // A load picked in the picker finishes after the title scene has loaded.
  Engine::current().dontDestroyOnLoad(&gameObject());
}

void CloudSave::OnDestroy() { ServiceSlot<CloudSaveCheck>::withdraw(*this); }

// Copies the text byte for byte with no terminator, so FromBytes gives back exactly the same
// string.
std::vector<std::uint8_t> CloudSave::ToBytes() {
  const std::string text = cloudSettings().getString(keys::kMySaves);
  return {text.begin(), text.end()};
}

std::string CloudSave::FromBytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Admits a new request and gives it a number; the later steps of a chain use slotForNextStep and
// so keep that number. The sign-in test comes first, so a signed-out player gets the given text,
// or silence when it is null, even while another request is pending.
CloudSlot* CloudSave::slotFor(const char* notSignedIn) {
  CloudSlot* slot = ServiceSlot<CloudSlot>::find();
  if (!slot || !slot->authenticated()) {
    if (notSignedIn) log::info(kCloudLog, notSignedIn);
    return nullptr;
  }
  if (pending_ != Pending::None) {
    log::warn(kCloudLog, "a cloud request is still waiting for its answer; this one is not made");
    return nullptr;
  }
  ++request_;
  return slot;
}

template <class Answer>
auto CloudSave::answer(Pending step, Answer&& handle) {
  // Set while the call's argument is being built, before the slot call itself runs. A slot that
  // answers at once, as the adapter does without a client, therefore still finds its step waiting.
  pending_ = step;
  // The number is needed besides the step: if the answer to request 3 arrived twice while request
  // 4 waited at the same step, the step would match, but 3 against 4 drops it.
  return [self = Ref<CloudSave>(this), step, request = request_,
          handle = std::forward<Answer>(handle)](const auto&... args) {
    CloudSave* me = self.get();
    // Gone, or an answer to another request or step: not ours to take.
    if (!me || me->pending_ != step || me->request_ != request) return;
    // Cleared before the handler runs, because the handler may start the next step or a whole new
    // request, which slotFor refuses while anything is pending. A handler that returns early thus
    // leaves nothing blocked.
    me->pending_ = Pending::None;
    handle(*me, args...);
  };
}

namespace {
// The slot for the next step of a request; null (logged) when the client went away.
CloudSlot* slotForNextStep() {
  CloudSlot* slot = ServiceSlot<CloudSlot>::find();
  if (!slot) log::warn(kCloudLog, "the cloud client went away during a request");
  return slot;
}
}  // namespace

void CloudSave::CheckCloudSave() {
  log::info(kCloudLog, "Attempt to cloud save");
  CloudSlot* slot = slotFor("cant load, user not authenticated!");
  if (!slot) return;
  slot->open(m_saveName, answer(Pending::CheckOpen, [](CloudSave& me, const CloudStatus& opened) {
    if (!opened.success) {
      log::warn(kCloudLog, "Error opening game: " + opened.name);
      return;
    }
    CloudSlot* next = slotForNextStep();
    if (!next) return;
    next->read(me.answer(Pending::CheckRead, [](CloudSave& me, const CloudStatus& read,
                                                const std::optional<std::vector<std::uint8_t>>& data) {
      if (!read.success) {
        log::warn(kCloudLog, "Error reading game: " + read.name);
        return;
      }
      if (!data) {
        // A slot never written gets its first copy.
        log::info(kCloudLog, "No data saved to the cloud yet...");
        me.SaveToCloud();
        return;
      }
      me.compareForCheck(*data);
    }));
  }));
}

// Weighs the cloud copy against the local counts of this moment, not those from when the request
// began. With 5 unlocks on both sides, cloud money of 900 against 1000 uploads, while 1000 against
// 1000 does not.
void CloudSave::compareForCheck(const std::vector<std::uint8_t>& data) {
  const std::string text = FromBytes(data);
  cloudSettings().setString(kCloudCheck, text);
  const auto cloud = decodeCloudText(text);
  if (!cloud) {
    log::error(kCloudLog, "the cloud copy could not be read (" + cloud.error() + "); nothing uploaded");
    endComparison();
    return;
  }
  const ProgressCounts counts = cloudCounts(cloud.value());
  cloudDataUnlocks = counts.unlocks;
  cloudDataMoney = counts.money;
  const CheckDecision decision = decideCheck(counts, localCounts());
  // The decision is already in a local variable, so the temporary state can go before the upload
  // starts a request of its own.
  endComparison();
  if (decision == CheckDecision::Upload) SaveToCloud();
}

void CloudSave::SaveToCloud() {
  CloudSlot* slot = slotFor("Not authenticated!");
  if (!slot) return;
  std::vector<std::uint8_t> payload = ToBytes();
  if (payload.size() < 2) {
    log::warn(kCloudLog, "no saved progress to upload; the cloud copy is left as it is");
    return;
  }
  upload(*slot, std::move(payload), saveDescription(localCounts()));
}

// The handlers own the payload and the description, so later changes to the settings cannot alter
// what is committed. A failed open returns before the commit and leaves "MySaves" in the settings.
void CloudSave::upload(CloudSlot& slot, std::vector<std::uint8_t> payload, std::string description) {
  slot.open(m_saveName, answer(Pending::UploadOpen, [payload = std::move(payload), description = std::move(description)](
                                                         CloudSave& me, const CloudStatus& opened) {
    if (!opened.success) {
      log::warn(kCloudLog, "Error opening game: " + opened.name);
      return;
    }
    CloudSlot* next = slotForNextStep();
    if (!next) return;
    next->commit(description, payload,
                 me.answer(Pending::UploadCommit, [](CloudSave&, const CloudStatus& written, const std::string& stored) {
                   // "MySaves" is a transfer copy: gone after every write attempt.
                   cloudSettings().deleteKey(keys::kMySaves);
                   if (written.success) {
                     log::info(kCloudLog, "Saved to the cloud: " + stored);
                   } else {
                     log::warn(kCloudLog, "Error saving game: " + written.name);
                   }
                 }));
  }));
}

void CloudSave::showUI() {
  CloudSlot* slot = slotFor(nullptr);
  if (!slot) return;
  if (!slot->hasSavedGames()) {
    log::error(kCloudLog, "Save Game client is null...");
    return;
  }
  // The step stays Pick until the picker answers, so checks and loads asked for meanwhile are
  // refused.
  slot->showPicker("Select save", 3, answer(Pending::Pick, [](CloudSave& me, bool selected, const std::string&) {
    if (!selected) {
      log::info(kCloudLog, "status != SelectUIStatus.SavedGameSelected");
      return;
    }
    me.LoadFromCloud();
    MySceneLoader::LoadLevel("title");
  }));
}

void CloudSave::LoadFromCloud() {
  CloudSlot* slot = slotFor(nullptr);
  if (!slot) return;
  slot->open(m_saveName, answer(Pending::LoadOpen, [](CloudSave& me, const CloudStatus& opened) {
    if (!opened.success) {
      log::warn(kCloudLog, "Error opening game: " + opened.name);
      return;
    }
    CloudSlot* next = slotForNextStep();
    if (!next) return;
    next->read(me.answer(Pending::LoadRead, [](CloudSave& me, const CloudStatus& read,
                                               const std::optional<std::vector<std::uint8_t>>& data) {
      // A failed read, a slot never written and an empty one all end here without a log line, and
      // local progress stays as it was.
      if (read.success && data && !data->empty()) me.MergeWith(FromBytes(*data));
    }));
  }));
}

// The local number includes two entries the cloud number leaves out, so the cloud needs at least
// two more real unlocks to win. With 5 such unlocks here, L is 7: a cloud C of 7 wins only with
// more money, a C of 8 wins outright.
void CloudSave::MergeWith(const std::string& text) {
  if (text.size() < 2) {
    log::info(kCloudLog, "Loaded save string doesn't have any content");
    return;
  }
  cloudSettings().setString(kCloudCheck, text);
  const auto cloud = decodeCloudText(text);
  if (!cloud) {
    log::error(kCloudLog, "the cloud copy could not be read (" + cloud.error() + "); local progress kept");
    endComparison();
    return;
  }
  const ProgressCounts counts = cloudCounts(cloud.value());
  cloudDataUnlocks = counts.unlocks;
  cloudDataMoney = counts.money;
  const MergeDecision decision = decideMerge(counts, localCounts());
  endComparison();
  if (decision == MergeDecision::CloudPoorer) {
    log::info(kCloudLog, "Unlock count or money count is smaller in the cloud, cancelling.");
  }
  if (decision != MergeDecision::CloudWins) return;
  // The text must be in the settings before the store is told to reload from them. Without a store
  // it is still kept there.
  cloudSettings().setString(keys::kMySaves, text);
  if (DataManager* store = DataManager::Instance.get()) store->LoadFromPrefs();
}

void CloudSave::Save() {
  const SettingsStore& settings = cloudSettings();
  // A total stored as any type other than Int is written to the bank file as 0.
  const int bank = settings.typeOf(keys::kTotalMoney) == SettingType::Int ? settings.getInt(keys::kTotalMoney) : 0;
  writeBankFile(bankFileFolder, bank);
}

// Every exit after kCloudCheck is written has to pass through here, or the raw cloud text would
// stay in the settings and the two fields would keep old counts.
void CloudSave::endComparison() {
  cloudSettings().deleteKey(kCloudCheck);
  cloudDataUnlocks = 0;
  cloudDataMoney = 0;
}

}  // namespace zuvo
