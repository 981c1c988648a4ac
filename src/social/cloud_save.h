#pragma once
// Keeps a copy of the progress in the player's cloud slot and brings a richer
// cloud copy back. The check path (after an auto-save) reads the slot and
// uploads the local "MySaves" when the cloud copy is poorer; the load path
// (cloud-load button, picker) replaces the local progress when the cloud copy
// is richer. One request runs at a time: a second one while an answer is due
// is refused (logged), and an answer is only taken by the request that asked
// for it. The upload's payload and description are taken when the upload is
// decided, and a payload shorter than two characters is never written.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "round/save_tools.h"
#include "social/cloud_merge_rules.h"
#include "social/cloud_slot.h"

namespace zuvo {

class CloudSave : public Component, public CloudSaveCheck {
 public:
  static void describe(TypeBuilder<CloudSave>& b);

  static inline const std::string m_saveName = "zuvo";
  int cloudDataUnlocks = 0;  // C, only during a comparison
  int cloudDataMoney = 0;    // M, only during a comparison

  void Awake() override;
  void OnDestroy() override;

  void CheckCloudSave() override;
  void showUI();
  void LoadFromCloud();
  // Uploads the stored "MySaves" as it is now, described with the local counts now.
  void SaveToCloud();
  void MergeWith(const std::string& text);
  // Writes the stored bank ("totalMoney") into the local bank file in
  // bankFileFolder; does nothing (logged) while that is empty.
  void Save();
  // The data folder the running game uses; set by whoever opens it.
  static inline std::string bankFileFolder;

  static std::vector<std::uint8_t> ToBytes();
  static std::string FromBytes(const std::vector<std::uint8_t>& bytes);

  bool requestPending() const { return pending_ != Pending::None; }

 private:
  enum class Pending { None, CheckOpen, CheckRead, UploadOpen, UploadCommit, LoadOpen, LoadRead, Pick };
  // The slot when signed in and no request is pending; else null (logged as given).
  CloudSlot* slotFor(const char* notSignedIn);
  // Starts a request step; the answer is taken only while `step` is still the
  // pending one of this request.
  template <class Answer>
  auto answer(Pending step, Answer&& handle);
  void compareForCheck(const std::vector<std::uint8_t>& data);
  void upload(CloudSlot& slot, std::vector<std::uint8_t> payload, std::string description);
  void endComparison();

  Pending pending_ = Pending::None;
  std::uint64_t request_ = 0;
};

// L and B of the progress store; zero without one.
ProgressCounts localCounts();

}  // namespace zuvo
