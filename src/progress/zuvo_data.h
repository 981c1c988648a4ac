#pragma once
// One product record of the progress store (a stage, a vehicle or "global").
#include <map>
#include <string>

namespace zuvo {

struct ZuvoData {
  int index = 0;          // position of the product in DataManager::productNames
  int bank = 0;           // the credit bank; meaningful only in "global"
  std::string myName;     // product key
  float timeRecord = 0;   // best survival time in seconds; 0 when none
  int crashRecord = 0;    // best crash count; never raised by the store
  bool unlocked = false;  // owned

  ZuvoData() = default;
  // Owned from the start: "mall", "CAR" and "global".
  ZuvoData(int idx, std::string name);

  void UnlockMe();
  // Raises the two records to the given values when larger.
  void UpdateData(float time, int crashes);
  std::string Specs() const;

  bool operator==(const ZuvoData&) const = default;
};

// The store's records keyed by product key.
using ProductDictionary = std::map<std::string, ZuvoData, std::less<>>;

}  // namespace zuvo
