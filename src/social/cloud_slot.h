#pragma once
// The game's side of the platform's saved-game service: one named slot per
// player, opened, read and written with answers that arrive later on the main
// thread. The services client implements this and provides itself through
// ServiceSlot<CloudSlot>; without one the cloud save does nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuvo {

// Only `success` counts; `name` is the client's own name of the status, for logs.
struct CloudStatus {
  bool success = false;
  std::string name;
};

class CloudSlot {
 public:
  using OpenDone = std::function<void(const CloudStatus&)>;
  // `data` is nullopt when the slot was never written.
  using ReadDone = std::function<void(const CloudStatus&, std::optional<std::vector<std::uint8_t>> data)>;
  // `description` is the one now stored with the slot.
  using CommitDone = std::function<void(const CloudStatus&, const std::string& description)>;
  // `selected` is true only when the player picked a saved game.
  using PickDone = std::function<void(bool selected, const std::string& statusName)>;

  virtual ~CloudSlot() = default;
  virtual bool authenticated() const = 0;
  // False when the client has no saved-game service.
  virtual bool hasSavedGames() const = 0;
  // Opens the slot `name`: automatic conflict resolution keeping the longest
  // playtime, data from the cache or the network.
  virtual void open(const std::string& name, OpenDone done) = 0;
  // Reads the slot opened last.
  virtual void read(ReadDone done) = 0;
  // Writes the slot opened last: new bytes and a description (the only
  // metadata changed).
  virtual void commit(const std::string& description, std::vector<std::uint8_t> bytes, CommitDone done) = 0;
  // The platform's saved-game picker: `title`, at most `maxGames` listed, no
  // entry for a new game, deleting allowed.
  virtual void showPicker(const std::string& title, int maxGames, PickDone done) = 0;
};

}  // namespace zuvo
