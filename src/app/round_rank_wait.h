#pragma once
// Holds a finished round's line until the player's rank on the stage's board
// has been answered (the rank after the round's score went up), then hands
// it to `print`. Signed out, the line goes at once with no rank. A rank not
// answered within kMaxFrames, or still missing when the run ends, is printed
// as unknown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zuvo {

class RoundRankWait {
 public:
  // Builds the line from the rank (nullopt = none or unknown).
  using Line = std::function<std::string(std::optional<int> rank)>;
  using Print = std::function<void(const std::string&)>;
  static constexpr int kMaxFrames = 120;

  explicit RoundRankWait(Print print) : print_(std::move(print)) {}
  // `board` is the stage's board constant name ("" = none).
  void roundEnded(const std::string& board, Line line);
  void afterFrame();
  bool waiting() const { return waiting_ != nullptr; }
  // Prints a line still waiting, rank unknown.
  void flush();

 private:
  struct Waiting {
    Line line;
    std::optional<int> rank;
    bool answered = false;
    int frames = 0;
  };
  Print print_;
  std::shared_ptr<Waiting> waiting_;
};

}  // namespace zuvo
