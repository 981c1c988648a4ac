#pragma once
// What SettingsSerializer needs to know about a saved type: how to write it
// as one versioned record and how to read it back. Specialised per type.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/text/record_codec.h"

namespace zuvo {

template <class T>
struct SaveCodec;  // static encode(const T&) -> RecordResult<bytes>; decode(bytes) -> RecordResult<T>

}  // namespace zuvo
