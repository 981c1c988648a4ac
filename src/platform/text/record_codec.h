#pragma once
// Our versioned binary record format for saved game records (behind the
// settings serializer and the cloud text).
//
// Container: magic "ZVRC" (4 bytes), u32 schema id, u32 version, then the body.
// All integers are little-endian; f32 is its IEEE-754 bit pattern as a u32;
// bool is one byte, 0 or 1; string is a u32 byte length (at most
// kMaxRecordString) followed by that many bytes of UTF-8; a count is a u32 of
// at most kMaxRecordCount (elements follow in insertion order). The 7-bit
// variable-length integer (low groups first, high bit = more follows, at most
// five bytes) is the length prefix of a legacy bank file.
//
// Decoding is total: a RecordReader never reads out of bounds, never throws,
// and remembers the first error; after an error every read returns a zero
// value and leaves the position alone, so a caller reads a whole body and
// checks once. decodeRecord() then also rejects trailing bytes and gives
// either the whole value or an error text, never a partial value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

inline constexpr std::size_t kMaxRecordString = 4096;  // bytes
inline constexpr std::uint32_t kMaxRecordCount = 4096;
inline constexpr char kRecordMagic[4] = {'Z', 'V', 'R', 'C'};
inline constexpr std::size_t kRecordHeaderSize = 12;

// A value or an error text, never both.
template <class T>
class RecordResult {
 public:
  static RecordResult success(T value) { return RecordResult(std::move(value), {}); }
  static RecordResult failure(std::string error) { return RecordResult(std::nullopt, std::move(error)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Only when ok().
  const T& value() const { return *value_; }
  T& value() { return *value_; }
  // Empty when ok().
  const std::string& error() const { return error_; }

 private:
  RecordResult(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

class RecordWriter {
 public:
  // Magic, schema id and version; call first when writing a whole record.
  void writeHeader(std::uint32_t schemaId, std::uint32_t version);

  void writeU8(std::uint8_t v);
  void writeBool(bool v);
  void writeI32(std::int32_t v);
  void writeU32(std::uint32_t v);
  void writeI64(std::int64_t v);
  void writeF32(float v);  // the exact bits, NaN payloads included
  // Records an error (and writes nothing) when longer than kMaxRecordString
  // bytes or not valid UTF-8.
  void writeString(std::string_view v);
  // Records an error (and writes nothing) above kMaxRecordCount.
  void writeCount(std::size_t n);
  // 7-bit variable-length integer, 1 to 5 bytes.
  void writeVarU32(std::uint32_t v);
  // A string with a 7-bit length prefix (the legacy bank file's form); same
  // limits as writeString.
  void writeVarString(std::string_view v);

  // Lets callers reject what the writer cannot see (e.g. an invalid enum).
  void fail(std::string error);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> takeBytes() { return std::move(bytes_); }

 private:
  bool checkString(std::string_view v);
  void put(std::uint64_t v, int byteCount);
  std::vector<std::uint8_t> bytes_;
  std::string error_;
};

class RecordReader {
 public:
  // The view must outlive the reader.
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t readU8();
  bool readBool();  // error unless the byte is 0 or 1
  std::int32_t readI32();
  std::uint32_t readU32();
  std::int64_t readI64();
  float readF32();
  std::string readString();  // error when too long or not UTF-8
  std::uint32_t readCount();  // error above kMaxRecordCount
  std::uint32_t readVarU32();  // error past five bytes or above 32 bits
  std::string readVarString();

  // Records `error` unless an earlier one is kept; e.g. a duplicate key or an
  // unknown enum value found by the caller.
  void fail(std::string error);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }
  bool atEnd() const { return pos_ == bytes_.size(); }

 private:
  // Little-endian unsigned of byteCount bytes; false (error recorded) when short.
  bool take(int byteCount, const char* what, std::uint64_t& out);
  std::string readStringBody(std::uint64_t length, std::size_t start);
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::string error_;
};

// Which records a decoder accepts: one schema id and a version range.
struct RecordSchema {
  std::uint32_t id = 0;
  std::uint32_t minVersion = 1;
  std::uint32_t maxVersion = 1;
};

// Reads and checks the container header; returns the version, or nullopt with
// the error recorded in `reader`.
std::optional<std::uint32_t> readRecordHeader(RecordReader& reader, const RecordSchema& schema);

// Header plus the body written by `writeBody(RecordWriter&)`; an error when
// the writer rejected a value.
template <class WriteBody>
RecordResult<std::vector<std::uint8_t>> encodeRecord(std::uint32_t schemaId, std::uint32_t version,
                                                     WriteBody&& writeBody) {
  RecordWriter writer;
  writer.writeHeader(schemaId, version);
  writeBody(writer);
  if (!writer.ok()) return RecordResult<std::vector<std::uint8_t>>::failure(writer.error());
  return RecordResult<std::vector<std::uint8_t>>::success(writer.takeBytes());
}

// Checks the header, reads the body with `readBody(RecordReader&, version) -> T`,
// and rejects any reader error or trailing bytes. `readBody` must not throw;
// it reports its own findings through reader.fail().
template <class T, class ReadBody>
RecordResult<T> decodeRecord(std::span<const std::uint8_t> bytes, const RecordSchema& schema, ReadBody&& readBody) {
  RecordReader reader(bytes);
  const std::optional<std::uint32_t> version = readRecordHeader(reader, schema);
  if (!version) return RecordResult<T>::failure(reader.error());
  T value = readBody(reader, *version);
  if (!reader.ok()) return RecordResult<T>::failure(reader.error());
  if (!reader.atEnd()) {
    return RecordResult<T>::failure(std::to_string(reader.remaining()) + " trailing bytes after the record at byte " +
                                    std::to_string(reader.offset()));
  }
  return RecordResult<T>::success(std::move(value));
}

}  // namespace zuvo
