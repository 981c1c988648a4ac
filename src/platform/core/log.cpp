/*
 * Passes each line that meets the minimum level to the sink, stderr and the log file, in that
 * order. The setters change file-wide state that write reads on every call.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace zuvo::log {
namespace {
std::FILE* g_file = nullptr;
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
  if (g_sink) g_sink(level, tag, text);
  // A string_view need not end in a null, so the lengths are passed to printf as int precisions.
  const int tl = static_cast<int>(tag.size()), xl = static_cast<int>(text.size());
  if (g_stderr) std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), tl, tag.data(), xl, text.data());
  if (g_file) {
    std::fprintf(g_file, "[%s] %.*s: %.*s\n", levelName(level), tl, tag.data(), xl, text.data());
    // Flushing per line keeps the log current if the process dies.
    std::fflush(g_file);
  }
}

bool openFile(const std::string& path) {
  // The previous file is closed first, even if the new one then fails to open.
  closeFile();
  g_file = std::fopen(path.c_str(), "a");
  return g_file != nullptr;
}

void closeFile() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void setMinLevel(Level level) { g_min = level; }
void setStderr(bool enabled) { g_stderr = enabled; }
void setCaptureSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace zuvo::log
