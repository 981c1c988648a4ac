#pragma once
// The engine log: one line per call, with a level and a tag, to stderr and to
// the log file in the data folder once one is opened. Tests can capture lines.
#include <functional>
#include <string>
#include <string_view>

namespace zuvo::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view tag, std::string_view text);
inline void info(std::string_view tag, std::string_view text) { write(Level::Info, tag, text); }
inline void warn(std::string_view tag, std::string_view text) { write(Level::Warning, tag, text); }
inline void error(std::string_view tag, std::string_view text) { write(Level::Error, tag, text); }

// Appends every following line to `path` (created if missing), each written
// through at once. The file is kept under 4 MiB: past that it becomes
// "<path>.1" (replacing an older one) and a new file starts. Returns false
// when the file cannot be opened; lines still go to stderr.
bool openFile(const std::string& path);
void closeFile();

// Lines below this level are dropped (default Info).
void setMinLevel(Level level);
// When false, nothing goes to stderr (tests that provoke errors on purpose).
void setStderr(bool enabled);

// Receives every line that passes the level filter; an empty function removes it.
using Sink = std::function<void(Level, std::string_view tag, std::string_view text)>;
void setCaptureSink(Sink sink);

}  // namespace zuvo::log
