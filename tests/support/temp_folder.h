#pragma once
// A fresh folder under the test temp dir, removed with everything in it when
// the object goes. Unique per process and per instance.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace zuvo::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& label = "zuvo") {
    static std::atomic<int> counter{0};
    path_ = testing::TempDir() + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace zuvo::test
