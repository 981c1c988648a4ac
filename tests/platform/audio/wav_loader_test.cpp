// WAV decoding and conversion to mono 48 kHz floats.
#include "platform/audio/wav_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/core/log.h"

namespace zuvo {
namespace {

// Builds small WAV images byte by byte, decodes them from memory or from a temporary file, and
// checks the resulting mono clip. The two put helpers append integers low byte first, as WAV
// requires, whatever the byte order of the host. Every frame repeats the same channel values, so
// the level should survive both averaging and resampling. Failures are expected to return null and
// log an error.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// 16-bit PCM, `channels` interleaved, every sample of channel c = values[c].
std::vector<std::uint8_t> makeWav(int rate, const std::vector<std::int16_t>& values, int frames) {
  const auto channels = static_cast<std::uint16_t>(values.size());
  // Two bytes per sample: 480 mono frames take 960 bytes.
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * channels * 2;
  std::vector<std::uint8_t> b;
  for (char ch : std::string("RIFF")) b.push_back(static_cast<std::uint8_t>(ch));
  // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data header,
  // plus the samples.
  put32(b, 36 + data);
  for (char ch : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(ch));
  put32(b, 16);
  // Format 1 is plain PCM.
  put16(b, 1);
  put16(b, channels);
  put32(b, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: 96000 and 2 for 48 kHz mono.
  put32(b, static_cast<std::uint32_t>(rate) * channels * 2);
  put16(b, static_cast<std::uint16_t>(channels * 2));
  put16(b, 16);
  for (char ch : std::string("data")) b.push_back(static_cast<std::uint8_t>(ch));
  put32(b, data);
  for (int f = 0; f < frames; ++f)
    for (std::int16_t v : values) put16(b, static_cast<std::uint16_t>(v));
  return b;
}

// Samples are scaled by 32768, so 8192 becomes 0.25. Stereo is averaged: (16384 + 0) / 2 gives the
// same 8192.
TEST(WavLoader, ConvertsRateAndChannels) {
  struct Case {
    const char* name;
    int rate;
    std::vector<std::int16_t> channels;
    float level;
  };
  const Case cases[] = {
      {"mono 48k", 48000, {8192}, 0.25f},
      {"stereo 24k averaged", 24000, {16384, 0}, 0.25f},
      {"mono 44.1k", 44100, {-16384}, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> wav = makeWav(c.rate, c.channels, c.rate / 10);  // 0.1 s
    const AudioClipPtr clip = loadWavFromMemory(wav.data(), wav.size(), "test");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->lengthSeconds(), 0.1, 0.002);
    EXPECT_NEAR(clip->samples()[clip->frameCount() / 2], c.level, 1e-3f);
    // The end survives the resampler's look-ahead.
    EXPECT_NEAR(clip->samples()[clip->frameCount() - 40], c.level, 1e-2f);
  }
}

TEST(WavLoader, FilesAndBadDataReportAndReturnNull) {
  const std::string path = ::testing::TempDir() + "zuvo_wav_test.wav";
  const std::vector<std::uint8_t> wav = makeWav(48000, {4096}, 480);
  // The temporary stream closes at the end of this statement, so the data is written out before
  // the file is loaded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  const AudioClipPtr clip = loadWavFile(path, "from file");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "from file");
  EXPECT_EQ(clip->frameCount(), 480u);
  // Deleting the file also sets up the missing-file case below, which uses the same path.
  std::remove(path.c_str());

  int errors = 0;
  log::setStderr(false);
  log::setCaptureSink([&](log::Level l, std::string_view, std::string_view) { errors += l == log::Level::Error; });
  // A hundred equal bytes contain no RIFF tag.
  const std::vector<std::uint8_t> junk(100, 7);
  EXPECT_EQ(loadWavFromMemory(junk.data(), junk.size(), "junk"), nullptr);
  EXPECT_EQ(loadWavFromMemory(nullptr, 0, "none"), nullptr);
  EXPECT_EQ(loadWavFile(path, "gone"), nullptr);
  // Drop the sink before the counter it refers to goes out of scope.
  log::setCaptureSink({});
  log::setStderr(true);
  EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace zuvo
