/*
 * Filters each log line by level, then offers it to the capture sink, stderr and the open log
 * file, in that order. One mutex covers opening, closing and appending to the file.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/io/capped_append_file.h"

namespace zuvo::log {
namespace {
// The log file stays under its cap (older lines in "<path>.1").
CappedAppendFile g_file;
std::mutex g_fileMutex;
Level g_min = Level::Info;
bool g_stderr = true;
Sink g_sink;

const char* levelName(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

void write(Level level, std::string_view tag, std::string_view text) {
  if (level < g_min) return;
  // Called before the file mutex is taken, so a sink may itself open or close the log file without
  // deadlock.
  if (g_sink) g_sink(level, tag, text);
  // The views need not end in a null character, so printf gets explicit int lengths.
  const int tl = static_cast<int>(tag.size()), xl = static_cast<int>(text.size());
  if (g_stderr) std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), tl, tag.data(), xl, text.data());
  const std::lock_guard<std::mutex> lock(g_fileMutex);
  if (g_file.isOpen()) {
    std::string line;
    // The fixed part needs at most 13 characters, with "warning": 1 + 7 + 2 + 2 + 1, so 16 avoids
    // regrowth.
    line.reserve(tag.size() + text.size() + 16);
    line.append("[").append(levelName(level)).append("] ").append(tag).append(": ").append(text).append("\n");
    g_file.append(line);
  }
}

bool openFile(const std::string& path) {
  const std::lock_guard<std::mutex> lock(g_fileMutex);
  return g_file.open(path);
}

void closeFile() {
  const std::lock_guard<std::mutex> lock(g_fileMutex);
  g_file.close();
}

void setMinLevel(Level level) { g_min = level; }
void setStderr(bool enabled) { g_stderr = enabled; }
void setCaptureSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace zuvo::log
