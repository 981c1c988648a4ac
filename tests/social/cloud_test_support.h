#pragma once
// Shared pieces of the cloud save tests: a scripted cloud slot, texts of
// saved progress, the hostile cloud texts and a log recorder.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/service_slot.h"
#include "platform/core/log.h"
#include "platform/text/base64.h"
#include "platform/text/record_codec.h"
#include "progress/data_manager.h"
#include "progress/product_dictionary_codec.h"
#include "progress/settings_serializer.h"
#include "social/cloud_slot.h"

namespace zuvo::test {

// A cloud slot in memory. Answers come within the call, or, with
// holdAnswers, when release() is called (as a real client answers later).
class FakeCloudSlot : public Component, public CloudSlot {
 public:
  bool signedIn = true;
  bool savedGames = true;
  bool holdAnswers = false;
  bool pickSelected = true;
  CloudStatus openStatus{true, "Success"};
  CloudStatus readStatus{true, "Success"};
  CloudStatus commitStatus{true, "Success"};
  std::optional<std::vector<std::uint8_t>> stored;  // the slot's bytes; nullopt = never written
  std::string storedDescription;
  std::vector<std::string> calls;  // "open zuvo", "read", "commit <description>", "picker <title> <max>"

  void Awake() override { ServiceSlot<CloudSlot>::provide(*this); }
  void OnDestroy() override { ServiceSlot<CloudSlot>::withdraw(*this); }

  void storeText(std::string_view text) { stored = std::vector<std::uint8_t>(text.begin(), text.end()); }
  std::string storedText() const { return stored ? std::string(stored->begin(), stored->end()) : "<none>"; }
  int count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.starts_with(prefix);
    return n;
  }
  // Delivers the oldest held answer; false when none is held.
  bool releaseOne() {
    if (held_.empty()) return false;
    auto next = std::move(held_.front());
    held_.erase(held_.begin());
    next();
    return true;
  }
  // Delivers the held answers in order (and those they cause, while held).
  void release() {
    while (!held_.empty()) {
      auto next = std::move(held_.front());
      held_.erase(held_.begin());
      next();
    }
  }

  bool authenticated() const override { return signedIn; }
  bool hasSavedGames() const override { return savedGames; }
  void open(const std::string& name, OpenDone done) override {
    calls.push_back("open " + name);
    deliver([done, s = openStatus] { done(s); });
  }
  void read(ReadDone done) override {
    calls.push_back("read");
    deliver([done, s = readStatus, data = stored] { done(s, data); });
  }
  void commit(const std::string& description, std::vector<std::uint8_t> bytes, CommitDone done) override {
    calls.push_back("commit " + description);
    if (commitStatus.success) {
      stored = std::move(bytes);
      storedDescription = description;
    }
    deliver([done, s = commitStatus, d = storedDescription] { done(s, d); });
  }
  void showPicker(const std::string& title, int maxGames, PickDone done) override {
    calls.push_back("picker " + title + " " + std::to_string(maxGames));
    deliver([done, selected = pickSelected] { done(selected, selected ? "SavedGameSelected" : "UserClosedUI"); });
  }

 private:
  void deliver(std::function<void()> answer) {
    if (holdAnswers) {
      held_.push_back(std::move(answer));
    } else {
      answer();
    }
  }
  std::vector<std::function<void()>> held_;
};

// Every log line of every level while alive, kept off stderr.
class LogRecorder {
 public:
  LogRecorder() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level, std::string_view, std::string_view text) { lines.emplace_back(text); });
  }
  ~LogRecorder() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;
  bool has(std::string_view part) const {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// The dictionary of a fresh device ("mall", "CAR" and "global" owned).
inline ProductDictionary freshProducts() {
  DataManager names;
  ProductDictionary d;
  for (size_t i = 0; i < names.productNames.size(); ++i) {
    d.emplace(names.productNames[i], ZuvoData(static_cast<int>(i), names.productNames[i]));
  }
  return d;
}

// The saved text of `products`, as the progress store writes it.
inline std::string progressText(const ProductDictionary& products) {
  auto text = SettingsSerializer::ToText(products);
  return text ? text.value() : std::string();
}

// A product dictionary record written field by field, so a test can write
// what the game never would. `body` writes everything after the header.
inline std::string rawProgressText(const std::function<void(RecordWriter&)>& body,
                                   std::uint32_t schema = kProductDictionarySchema.id) {
  RecordWriter w;
  w.writeHeader(schema, 1);
  body(w);
  return base64::encode(w.bytes());
}

inline void writeProduct(RecordWriter& w, std::string_view key, int bank = 0, float time = 0, bool unlocked = true,
                         std::string_view name = {}) {
  w.writeString(key);
  w.writeI32(0);
  w.writeI32(bank);
  w.writeString(name.empty() ? key : name);
  w.writeF32(time);
  w.writeI32(0);
  w.writeBool(unlocked);
}

struct HostileCloudText {
  const char* what;
  std::string text;
};

// Cloud texts that must never be taken for progress.
inline std::vector<HostileCloudText> hostileCloudTexts() {
  const std::string good = progressText(freshProducts());
  std::vector<HostileCloudText> cases = {
      {"empty", ""},
      {"not Base64", "this is not a save!"},
      {"Base64 of plain text", base64::encode(std::string_view("hello world, no record here"))},
      {"truncated", good.substr(0, good.size() - 8)},
      {"one character dropped", good.substr(1)},
      {"NaN time", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, "beach", 0, std::numeric_limits<float>::quiet_NaN());
       })},
      {"infinite time", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, "beach", 0, std::numeric_limits<float>::infinity());
       })},
      {"negative time", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, "beach", 0, -1.0f);
       })},
      {"a million entries announced", rawProgressText([](RecordWriter& w) { w.writeU32(1'000'000); })},
      {"257 entries", rawProgressText([](RecordWriter& w) {
         w.writeCount(257);
         for (int i = 0; i < 257; ++i) writeProduct(w, "p" + std::to_string(i));
       })},
      {"key of 65 bytes", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, std::string(65, 'k'));
       })},
      {"name of 4000 bytes", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, "beach", 0, 0, true, std::string(4000, 'n'));
       })},
      {"a megabyte of Base64", std::string(1 << 20, 'A')},
      {"key listed twice", rawProgressText([](RecordWriter& w) {
         w.writeCount(2);
         writeProduct(w, "beach");
         writeProduct(w, "beach");
       })},
      {"flag byte 2", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         w.writeString("beach");
         w.writeI32(0);
         w.writeI32(0);
         w.writeString("beach");
         w.writeF32(0);
         w.writeI32(0);
         w.writeU8(2);
       })},
      {"another record type", rawProgressText([](RecordWriter& w) { w.writeCount(0); }, 77)},
      {"trailing bytes", rawProgressText([](RecordWriter& w) {
         w.writeCount(1);
         writeProduct(w, "beach");
         w.writeU32(0);
       })},
  };
  return cases;
}

}  // namespace zuvo::test
