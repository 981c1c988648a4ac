/*
 * Values are appended to a byte vector and read back from a span, and a bad value leaves an error
 * text in the writer or reader. Fixed-width numbers pass through one helper on each side, put or
 * take, which sets the byte order. Strings add a length prefix, either four bytes or 7-bit groups,
 * and both kinds share the same size and UTF-8 checks. Since reads after a failure give zero
 * values, readRecordHeader can read several fields before it tests ok().
 */
#include "platform/text/record_codec.h"

#include <bit>
#include <cstring>

#include "platform/text/utf8.h"

namespace zuvo {

// ---- writer ----

void RecordWriter::put(std::uint64_t v, int byteCount) {
  // Shifting the value, not copying its memory, makes the output independent of the machine's byte
  // order: 0x0102 in four bytes becomes 02 01 00 00.
  for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void RecordWriter::writeHeader(std::uint32_t schemaId, std::uint32_t version) {
  for (char c : kRecordMagic) bytes_.push_back(static_cast<std::uint8_t>(c));
  writeU32(schemaId);
  writeU32(version);
}

void RecordWriter::writeU8(std::uint8_t v) { put(v, 1); }
void RecordWriter::writeBool(bool v) { put(v ? 1 : 0, 1); }
void RecordWriter::writeI32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
void RecordWriter::writeU32(std::uint32_t v) { put(v, 4); }
void RecordWriter::writeI64(std::int64_t v) { put(static_cast<std::uint64_t>(v), 8); }
void RecordWriter::writeF32(float v) { put(std::bit_cast<std::uint32_t>(v), 4); }

// Runs before the length prefix is written, so a refused string leaves no stray prefix in the
// bytes.
bool RecordWriter::checkString(std::string_view v) {
  if (v.size() > kMaxRecordString) {
    fail("string of " + std::to_string(v.size()) + " bytes is longer than " + std::to_string(kMaxRecordString));
    return false;
  }
  if (!utf8::isValid(v)) {
    fail("string is not valid UTF-8");
    return false;
  }
  return true;
}

void RecordWriter::writeString(std::string_view v) {
  if (!checkString(v)) return;
  writeU32(static_cast<std::uint32_t>(v.size()));
  bytes_.insert(bytes_.end(), v.begin(), v.end());
}

void RecordWriter::writeCount(std::size_t n) {
  if (n > kMaxRecordCount) {
    fail("count " + std::to_string(n) + " is above " + std::to_string(kMaxRecordCount));
    return;
  }
  writeU32(static_cast<std::uint32_t>(n));
}

void RecordWriter::writeVarU32(std::uint32_t v) {
  while (v >= 0x80) {
    // The cast keeps the low seven bits and the continuation flag. 300 (0x12C) gives AC here, then
    // 300 >> 7 = 2 ends the loop and is written as 02.
    bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(v));
}

void RecordWriter::writeVarString(std::string_view v) {
  if (!checkString(v)) return;
  writeVarU32(static_cast<std::uint32_t>(v.size()));
  bytes_.insert(bytes_.end(), v.begin(), v.end());
}

void RecordWriter::fail(std::string error) {
  // The first error wins. Later writes still append bytes, so the buffer is a usable record only
  // while ok() holds, which encodeRecord tests before taking it.
  if (error_.empty()) error_ = std::move(error);
}

// ---- reader ----

void RecordReader::fail(std::string error) {
  if (error_.empty()) error_ = std::move(error);
}

bool RecordReader::take(int byteCount, const char* what, std::uint64_t& out) {
  out = 0;
  // An earlier error stops the read before the position moves. out is already zero by then, so
  // callers never see an unset value.
  if (!ok()) return false;
  // Comparing with what remains avoids adding to pos_, and nothing is consumed when the bytes run
  // short.
  if (remaining() < static_cast<std::size_t>(byteCount)) {
    fail(std::string("truncated: ") + what + " at byte " + std::to_string(pos_) + " needs " +
         std::to_string(byteCount) + " bytes, " + std::to_string(remaining()) + " left");
    return false;
  }
  for (int i = 0; i < byteCount; ++i) out |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += static_cast<std::size_t>(byteCount);
  return true;
}

std::uint8_t RecordReader::readU8() {
  std::uint64_t v;
  return take(1, "u8", v) ? static_cast<std::uint8_t>(v) : 0;
}

bool RecordReader::readBool() {
  const std::size_t start = pos_;
  std::uint64_t v;
  if (!take(1, "bool", v)) return false;
  if (v > 1) {
    // take has already stepped past the byte, so the position goes back to make offset() point at
    // the bad value.
    pos_ = start;
    fail("bool at byte " + std::to_string(start) + " is " + std::to_string(v) + ", not 0 or 1");
    return false;
  }
  return v == 1;
}

std::int32_t RecordReader::readI32() {
  std::uint64_t v;
  return take(4, "i32", v) ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v)) : 0;
}

std::uint32_t RecordReader::readU32() {
  std::uint64_t v;
  return take(4, "u32", v) ? static_cast<std::uint32_t>(v) : 0;
}

std::int64_t RecordReader::readI64() {
  std::uint64_t v;
  return take(8, "i64", v) ? static_cast<std::int64_t>(v) : 0;
}

float RecordReader::readF32() {
  std::uint64_t v;
  return take(4, "f32", v) ? std::bit_cast<float>(static_cast<std::uint32_t>(v)) : 0.0f;
}

// start is where the length prefix begins, not the text. Each failure found here rewinds to it, so
// offset() marks the whole string field. The size limit is tested before the string is built, so a
// huge claimed length causes no allocation.
std::string RecordReader::readStringBody(std::uint64_t length, std::size_t start) {
  if (!ok()) return {};
  if (length > kMaxRecordString) {
    pos_ = start;
    fail("string at byte " + std::to_string(start) + " claims " + std::to_string(length) + " bytes, more than " +
         std::to_string(kMaxRecordString));
    return {};
  }
  if (remaining() < length) {
    pos_ = start;
    fail("truncated: string at byte " + std::to_string(start) + " needs " + std::to_string(length) + " bytes, " +
         std::to_string(remaining()) + " left");
    return {};
  }
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
  if (!utf8::isValid(s)) {
    pos_ = start;
    fail("string at byte " + std::to_string(start) + " is not valid UTF-8");
    return {};
  }
  pos_ += static_cast<std::size_t>(length);
  return s;
}

std::string RecordReader::readString() {
  const std::size_t start = pos_;
  const std::uint32_t length = readU32();
  return readStringBody(length, start);
}

std::uint32_t RecordReader::readCount() {
  const std::size_t start = pos_;
  const std::uint32_t n = readU32();
  // The ok() test matters little for the value, since a failed readU32 gives 0, but it keeps the
  // position where that failure left it.
  if (ok() && n > kMaxRecordCount) {
    pos_ = start;
    fail("count at byte " + std::to_string(start) + " is " + std::to_string(n) + ", above " +
         std::to_string(kMaxRecordCount));
    return 0;
  }
  return n;
}

std::uint32_t RecordReader::readVarU32() {
  const std::size_t start = pos_;
  std::uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint64_t b;
    if (!take(1, "7-bit integer", b)) {
      // take keeps the position at the missing byte, so bytes already consumed from this integer
      // are given back here. Its truncation error stays.
      pos_ = start;
      return 0;
    }
    // The fifth byte carries the top four bits only, and ends the number.
    if (i == 4 && b > 0x0F) break;
    // Groups arrive lowest first. For AC 02 the first pass stores 0x2C and the second adds 2 << 7
    // = 256, which gives 300.
    value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) return value;
  }
  pos_ = start;
  fail("7-bit integer at byte " + std::to_string(start) + " does not fit in 32 bits");
  return 0;
}

std::string RecordReader::readVarString() {
  const std::size_t start = pos_;
  const std::uint32_t length = readVarU32();
  return readStringBody(length, start);
}

std::optional<std::uint32_t> readRecordHeader(RecordReader& reader, const RecordSchema& schema) {
  char magic[4];
  for (char& c : magic) c = static_cast<char>(reader.readU8());
  // Tested before the magic is compared; otherwise a file shorter than four bytes would be
  // compared with zero filler instead of stopping at its truncation error.
  if (!reader.ok()) return std::nullopt;
  if (std::memcmp(magic, kRecordMagic, sizeof magic) != 0) {
    reader.fail("not a record: the magic is not ZVRC");
    return std::nullopt;
  }
  const std::uint32_t id = reader.readU32();
  const std::uint32_t version = reader.readU32();
  if (!reader.ok()) return std::nullopt;
  if (id != schema.id) {
    reader.fail("record of schema " + std::to_string(id) + ", expected " + std::to_string(schema.id));
    return std::nullopt;
  }
  // Both ends of the range are accepted. The version is returned so that the body reader can
  // choose the layout to read.
  if (version < schema.minVersion || version > schema.maxVersion) {
    reader.fail("record version " + std::to_string(version) + " is outside " + std::to_string(schema.minVersion) +
                ".." + std::to_string(schema.maxVersion));
    return std::nullopt;
  }
  return version;
}

}  // namespace zuvo
