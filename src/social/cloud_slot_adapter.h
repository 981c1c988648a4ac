#pragma once
// CloudSlotAdapter: the cloud save's slot on the engine's services client.
// It keeps the name of the slot opened last (reads and writes go to it) and
// the description given with the last write, which the client does not
// store. The saved-game picker is the game's own screen
// (SavePickerOverlay) on the slots the client lists.
// Lives next to GPManager and provides itself through ServiceSlot<CloudSlot>.
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "social/cloud_slot.h"

namespace zuvo {

class CloudSlotAdapter : public Component, public CloudSlot {
 public:
  static void describe(TypeBuilder<CloudSlotAdapter>& b);
  void Awake() override;
  void OnDestroy() override;

  bool authenticated() const override;
  bool hasSavedGames() const override;
  void open(const std::string& name, OpenDone done) override;
  void read(ReadDone done) override;
  void commit(const std::string& description, std::vector<std::uint8_t> bytes, CommitDone done) override;
  void showPicker(const std::string& title, int maxGames, PickDone done) override;
  // Deletes the saved game `name` (the picker's DELETE), then shows the picker again.
  void deleteThenPick(const std::string& name, const std::string& title, int maxGames, PickDone done);

  const std::optional<std::string>& openedSlot() const { return opened_; }

 private:
  std::optional<std::string> opened_;
  std::string description_;
};

}  // namespace zuvo
