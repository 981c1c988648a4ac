/*
 * Pins the binary record format and the way its reader and writer handle errors. A sample record
 * passes through encodeRecord and decodeRecord by way of a matching pair of field functions, and
 * is compared with fixed bytes, round-tripped at extreme values, cut short and damaged. Other
 * tests drive RecordWriter and RecordReader directly. Both sides hold on to an error instead of
 * throwing, so field code runs straight through and the outcome is checked at the end.
 */
#include "platform/text/record_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zuvo {
namespace {

// A sample record with one field of every kind.
struct Sample {
  std::uint8_t level = 0;
  bool unlocked = false;
  std::int32_t coins = 0;
  std::uint32_t flags = 0;
  std::int64_t best = 0;
  float volume = 0;
  std::string name;
  std::vector<std::string> cars;  // insertion order, no duplicates
  std::uint32_t legacyLength = 0;
  // Compares floats by value, so -0 equals 0 here and a NaN volume would make a record unequal to
  // itself.
  bool operator==(const Sample&) const = default;
};

// Id 0x51, then the lowest and highest version the decoder accepts; HeaderIsChecked tries 0 to 3
// against this range.
constexpr RecordSchema kSampleSchema{0x51, 1, 2};

// The bytes carry no field names or tags, so this order is the format: readSample must read the
// same kinds in the same order, and a change here also changes the golden bytes.
void writeSample(RecordWriter& w, const Sample& s) {
  w.writeU8(s.level);
  w.writeBool(s.unlocked);
  w.writeI32(s.coins);
  w.writeU32(s.flags);
  w.writeI64(s.best);
  w.writeF32(s.volume);
  w.writeString(s.name);
  w.writeCount(s.cars.size());
  for (const std::string& car : s.cars) w.writeString(car);
  w.writeVarU32(s.legacyLength);
}

// Fields are read without a check after each one, because a failed reader hands back zero or empty
// values and keeps its error for decodeRecord to report. Versions 1 and 2 share one layout here,
// so the version is not used.
Sample readSample(RecordReader& r, std::uint32_t /*version*/) {
  Sample s;
  s.level = r.readU8();
  s.unlocked = r.readBool();
  s.coins = r.readI32();
  s.flags = r.readU32();
  s.best = r.readI64();
  s.volume = r.readF32();
  s.name = r.readString();
  const std::uint32_t n = r.readCount();
  std::set<std::string> seen;
  // The r.ok() test ends the loop at the first bad element, so a damaged count cannot keep it
  // turning over empty strings.
  for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
    std::string car = r.readString();
    // Uniqueness is a rule of this record, not of the codec, so the field function reports it
    // through fail(). The ok() test comes first because a failed read yields an empty string,
    // which is no real element.
    if (r.ok() && !seen.insert(car).second) r.fail("duplicate car \"" + car + "\"");
    s.cars.push_back(std::move(car));
  }
  s.legacyLength = r.readVarU32();
  return s;
}

Sample sample() {
  return {7, true, -2, 0xDEADBEEF, -1234567890123LL, 1.5f, "h\xC3\xA9", {"ICE CLEANER", "Vw"}, 300};
}

std::vector<std::uint8_t> encodeSample(const Sample& s, std::uint32_t version = 2) {
  auto bytes = encodeRecord(kSampleSchema.id, version, [&](RecordWriter& w) { writeSample(w, s); });
  // EXPECT is used because ASSERT cannot return from a non-void function. On failure the caller
  // gets an empty vector, so a test that loops over the bytes must check for that itself.
  EXPECT_TRUE(bytes.ok()) << bytes.error();
  return bytes.ok() ? bytes.value() : std::vector<std::uint8_t>{};
}

RecordResult<Sample> decodeSample(const std::vector<std::uint8_t>& bytes) {
  return decodeRecord<Sample>(bytes, kSampleSchema, readSample);
}

// Testing both directions against fixed bytes catches a layout change made alike in writer and
// reader, which a round trip would miss. Numbers are little-endian: -2 is FE FF FF FF. For the
// 7-bit form, 300 gives its low seven bits 0x2C with the continue bit as 0xAC, then 300 >> 7 = 2.
TEST(RecordCodec, GoldenBytesPinTheLayout) {
  const std::vector<std::uint8_t> golden = {
      'Z', 'V', 'R', 'C',                               // magic
      0x51, 0x00, 0x00, 0x00,                           // schema id
      0x02, 0x00, 0x00, 0x00,                           // version
      0x07,                                             // u8
      0x01,                                             // bool
      0xFE, 0xFF, 0xFF, 0xFF,                           // i32 -2
      0xEF, 0xBE, 0xAD, 0xDE,                           // u32 0xDEADBEEF
      0x35, 0xFB, 0x04, 0x8E, 0xE0, 0xFE, 0xFF, 0xFF,   // i64 -1234567890123
      0x00, 0x00, 0xC0, 0x3F,                           // f32 1.5 (0x3FC00000)
      0x03, 0x00, 0x00, 0x00, 'h', 0xC3, 0xA9,          // string "hé"
      0x02, 0x00, 0x00, 0x00,                           // count 2
      0x0B, 0x00, 0x00, 0x00, 'I', 'C', 'E', ' ', 'C', 'L', 'E', 'A', 'N', 'E', 'R',
      0x02, 0x00, 0x00, 0x00, 'V', 'w',
      0xAC, 0x02,                                       // 7-bit 300
  };
  EXPECT_EQ(encodeSample(sample()), golden);
  const auto decoded = decodeSample(golden);
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value(), sample());
}

TEST(RecordCodec, RoundTripKeepsEveryValue) {
  // Uses the limits of the integer types, a string of exactly the longest allowed length and,
  // below, 100 list entries.
  Sample s{255, false, INT32_MIN, UINT32_MAX, INT64_MAX, -0.0f, std::string(kMaxRecordString, 'x'), {}, UINT32_MAX};
  for (int i = 0; i < 100; ++i) s.cars.push_back("car" + std::to_string(i));
  const auto decoded = decodeSample(encodeSample(s));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded.value(), s);
  // The comparison above cannot tell -0 from 0, so the sign is checked separately.
  EXPECT_TRUE(std::signbit(decoded.value().volume));
}

TEST(RecordCodec, FloatsKeepTheirBits) {
  // A NaN with a payload, negative infinity, the smallest subnormal and 0.1f. Comparing bits is
  // needed because a NaN never equals itself.
  for (std::uint32_t bits : {0x7FC00001u, 0xFF800000u, 0x00000001u, 0x3DCCCCCDu}) {
    RecordWriter w;
    w.writeF32(std::bit_cast<float>(bits));
    RecordReader r(w.bytes());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r.readF32()), bits);
    EXPECT_TRUE(r.ok() && r.atEnd());
  }
}

TEST(RecordCodec, VarU32Encodings) {
  const std::pair<std::uint32_t, std::vector<std::uint8_t>> table[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {16384, {0x80, 0x80, 0x01}},
      {UINT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const auto& [value, bytes] : table) {
    RecordWriter w;
    w.writeVarU32(value);
    EXPECT_EQ(w.bytes(), bytes) << value;
    RecordReader r(bytes);
    EXPECT_EQ(r.readVarU32(), value);
    EXPECT_TRUE(r.ok() && r.atEnd());
  }
  // Four bytes carry 28 bits, leaving four for the fifth, so 0x0F is its largest value and 0x10
  // would set bit 32.
  const std::vector<std::uint8_t> tooLong = {0xFF, 0xFF, 0xFF, 0xFF, 0x10};
  RecordReader r(tooLong);
  r.readVarU32();
  EXPECT_FALSE(r.ok());
  // A sixth byte is refused even though this sequence would add up to zero.
  const std::vector<std::uint8_t> sixBytes = {0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
  RecordReader r6(sixBytes);
  r6.readVarU32();
  EXPECT_FALSE(r6.ok());
}

TEST(RecordCodec, VarStringUsesTheSevenBitPrefix) {
  RecordWriter w;
  w.writeVarString("bank");
  EXPECT_EQ(w.bytes(), (std::vector<std::uint8_t>{0x04, 'b', 'a', 'n', 'k'}));
  RecordReader r(w.bytes());
  EXPECT_EQ(r.readVarString(), "bank");
  EXPECT_TRUE(r.ok() && r.atEnd());
}

TEST(RecordCodec, EveryTruncationIsRejected) {
  const std::vector<std::uint8_t> bytes = encodeSample(sample());
  // Without this an empty encoding would skip the loop and pass.
  ASSERT_FALSE(bytes.empty());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    const auto decoded = decodeSample(cut);
    EXPECT_FALSE(decoded.ok()) << "accepted " << n << " of " << bytes.size() << " bytes";
    EXPECT_FALSE(decoded.error().empty());
  }
}

TEST(RecordCodec, TrailingBytesAreRejected) {
  std::vector<std::uint8_t> bytes = encodeSample(sample());
  bytes.push_back(0);
  const auto decoded = decodeSample(bytes);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().find("trailing"), std::string::npos) << decoded.error();
}

TEST(RecordCodec, HeaderIsChecked) {
  std::vector<std::uint8_t> badMagic = encodeSample(sample());
  badMagic[3] = 'X';
  EXPECT_FALSE(decodeSample(badMagic).ok());

  EXPECT_TRUE(decodeSample(encodeSample(sample(), 1)).ok());
  EXPECT_FALSE(decodeSample(encodeSample(sample(), 0)).ok());
  EXPECT_FALSE(decodeSample(encodeSample(sample(), 3)).ok());

  std::vector<std::uint8_t> otherSchema = encodeSample(sample());
  // Byte 4 is the low byte of the schema id, right after the four magic bytes.
  otherSchema[4] = 0x52;
  EXPECT_FALSE(decodeSample(otherSchema).ok());
}

TEST(RecordCodec, BadValuesAreRejected) {
  constexpr std::size_t kBoolAt = kRecordHeaderSize + 1;
  std::vector<std::uint8_t> badBool = encodeSample(sample());
  badBool[kBoolAt] = 2;
  const auto decoded = decodeSample(badBool);
  ASSERT_FALSE(decoded.ok());
  EXPECT_NE(decoded.error().find("bool"), std::string::npos) << decoded.error();

  // Sums the sizes of the fields ahead of the name: u8, bool, i32, u32, i64 and f32. With the 12
  // header bytes of the golden record the name's length starts at 34, so the byte changed below,
  // past the length and the 'h', is 39.
  constexpr std::size_t kNameAt = kRecordHeaderSize + 1 + 1 + 4 + 4 + 8 + 4;
  std::vector<std::uint8_t> badUtf8 = encodeSample(sample());
  badUtf8[kNameAt + 4 + 1] = 0xC0;  // "h\xC0\xA9": overlong lead byte
  EXPECT_FALSE(decodeSample(badUtf8).ok());

  Sample twice = sample();
  twice.cars = {"Vw", "Vw"};
  // Encoding succeeds, since the writer does not look for repeats; the refusal comes from
  // readSample.
  const auto dup = decodeSample(encodeSample(twice));
  ASSERT_FALSE(dup.ok());
  EXPECT_NE(dup.error().find("duplicate"), std::string::npos) << dup.error();
}

TEST(RecordCodec, OversizedStringAndCountAreRejected) {
  // A length of 4097 with all the bytes present is still refused.
  RecordWriter w;
  w.writeU32(kMaxRecordString + 1);
  std::vector<std::uint8_t> bytes = w.bytes();
  bytes.resize(bytes.size() + kMaxRecordString + 1, 'x');
  RecordReader r(bytes);
  EXPECT_EQ(r.readString(), "");
  EXPECT_FALSE(r.ok());
  // A refused read leaves the offset at the start of the value, before its length prefix.
  EXPECT_EQ(r.offset(), 0u);

  RecordWriter c;
  c.writeU32(kMaxRecordCount + 1);
  RecordReader rc(c.bytes());
  EXPECT_EQ(rc.readCount(), 0u);
  EXPECT_FALSE(rc.ok());

  // A length of 4294967295 with no body. Added to offset 4 in 32 bits it would wrap to 3 and seem
  // to fit.
  const std::vector<std::uint8_t> hugeLength = {0xFF, 0xFF, 0xFF, 0xFF};
  RecordReader rh(hugeLength);
  rh.readString();
  EXPECT_FALSE(rh.ok());

  // The writer refuses to produce what the reader would reject.
  const auto tooLong = encodeRecord(1, 1, [](RecordWriter& out) { out.writeString(std::string(4097, 'x')); });
  EXPECT_FALSE(tooLong.ok());
  const auto tooMany = encodeRecord(1, 1, [](RecordWriter& out) { out.writeCount(4097); });
  EXPECT_FALSE(tooMany.ok());
  const auto notUtf8 = encodeRecord(1, 1, [](RecordWriter& out) { out.writeString("\xFF"); });
  EXPECT_FALSE(notUtf8.ok());
}

TEST(RecordCodec, ReaderStopsAtTheFirstError) {
  const std::vector<std::uint8_t> bytes = {0x01, 0x02};
  RecordReader r(bytes);
  // Four bytes are needed and two are there, so the read gives 0 and consumes nothing.
  EXPECT_EQ(r.readI32(), 0);
  const std::string first = r.error();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(r.readU8(), 0);  // would fit, but the reader has stopped
  EXPECT_EQ(r.offset(), 0u);
  // The first error is kept, since it names the real cause and later ones merely follow from it.
  r.fail("later");
  EXPECT_EQ(r.error(), first);
}

}  // namespace
}  // namespace zuvo
