#pragma once
// Shared pieces of the engine-core tests: a fresh engine per test, a hook
// recorder, and helpers to run frames at 60 Hz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace zuvo::test {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
 public:
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void FixedUpdate() override { note("FixedUpdate"); }
  void LateUpdate() override { note("LateUpdate"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void note(const std::string& hook) { journal().push_back(gameObject().name() + "." + hook); }
};

// Captures engine log lines for assertions.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level, std::string_view tag, std::string_view text) {
      lines.push_back(std::string(tag) + ": " + std::string(text));
    });
  }
  ~LogCapture() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
  bool contains(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal().clear();
    engine.scenes().setSceneFolder(ZUVO_TEST_FIXTURES "/scenes");
    engine.scenes().setTemplateFolder(ZUVO_TEST_FIXTURES "/templates");
  }
  // One frame of 1/60 s (exact integer microseconds over every 3 frames).
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++frames_;
      engine.runFrame(static_cast<int64_t>(frames_ * Clock::kMicros / 60 - (frames_ - 1) * Clock::kMicros / 60));
    }
  }
  int count(const std::string& entry) const {
    int n = 0;
    for (auto& e : journal()) n += e == entry;
    return n;
  }
  Engine engine;
  uint64_t frames_ = 0;
};

}  // namespace zuvo::test
