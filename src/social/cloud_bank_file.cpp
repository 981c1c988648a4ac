/*
 * Serialises one integer into a small binary object file and writes it to the data folder.
 * bankFileBytes lays out the records in memory, and writeBankFile finds the path and hands the
 * finished bytes over in a single write.
 */
#include "social/cloud_bank_file.h"

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/text/record_codec.h"

namespace zuvo {

namespace {
// Record types and the one member's type of the layout.
constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
}  // namespace

// The order of the writes is the file layout, so none can be moved. The ids tie the records
// together: the header's root id is the class record's object id, and the class names its library
// by the id given in the library record. The member count must match the names, types and values
// that follow.
std::vector<std::uint8_t> bankFileBytes(std::int32_t massit) {
  RecordWriter w;
  w.writeU8(kHeaderRecord);
  w.writeI32(kRootId);
  w.writeI32(-1);  // header id
  w.writeI32(1);   // major version
  w.writeI32(0);   // minor version
  w.writeU8(kBinaryLibrary);
  w.writeI32(kLibraryId);
  w.writeVarString(kBankFileModule);
  w.writeU8(kClassWithMembersAndTypes);
  w.writeI32(kRootId);
  w.writeVarString("PlayerData");
  w.writeI32(1);  // member count
  w.writeVarString("massit");
  w.writeU8(kBinaryTypePrimitive);
  w.writeU8(kPrimitiveInt32);
  w.writeI32(kLibraryId);
  w.writeI32(massit);
  w.writeU8(kMessageEnd);
  return w.takeBytes();
}

bool writeBankFile(std::string_view folder, std::int32_t massit) {
  const auto path = joinDataFile(folder, kBankFileName);
  if (!path) {
    log::warn("cloud", "no data folder for the bank file; it is not written");
    return false;
  }
  const std::vector<std::uint8_t> bytes = bankFileBytes(massit);
  // The view carries an explicit length because the data contains zero bytes, at which a plain C
  // string would end.
  return writeFileAtomic(*path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zuvo
