/*
 * Keeps one product's ownership flag and its best time and crash count, and renders them as text
 * for the log.
 */
#include "progress/zuvo_data.h"

#include "platform/core/my_debug.h"
#include "progress/my_utils.h"

namespace zuvo {

ZuvoData::ZuvoData(int idx, std::string name) : index(idx), myName(std::move(name)) {
  unlocked = myName == "mall" || myName == "CAR" || myName == "global";
}

void ZuvoData::UnlockMe() {
  // The early return keeps a repeated call from logging the unlock again.
  if (unlocked) return;
  unlocked = true;
  MyDebug::Log("unlocked " + Specs());
}

void ZuvoData::UpdateData(float time, int crashes) {
  // A NaN time fails this comparison, so it cannot replace the record.
  if (time > timeRecord) timeRecord = time;
  if (crashes > crashRecord) crashRecord = crashes;
}

std::string ZuvoData::Specs() const {
  return "ID" + std::to_string(index) + " - " + myName + "\nTIME RECORD: " + MyUtils::floatToTimecodeString(timeRecord) +
         "\nCRASH RECORD: " + std::to_string(crashRecord);
}

}  // namespace zuvo
