#pragma once
// The local bank file "playerInfo.qbx": the credit bank as one object of
// class "PlayerData" with the Int32 member "massit", in the record layout of
// the binary object format (header, library, class with members and types,
// the value, message end). Written by the save button; nothing reads it back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

inline constexpr std::string_view kBankFileName = "playerInfo.qbx";
// The library record's module name.
inline constexpr std::string_view kBankFileModule = "zuvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> bankFileBytes(std::int32_t massit);

// Creates or replaces `folder`/playerInfo.qbx; false (logged) when it cannot.
bool writeBankFile(std::string_view folder, std::int32_t massit);

}  // namespace zuvo
