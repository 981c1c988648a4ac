#pragma once
// Small SQLite pieces shared by the stores that keep a file of their own
// (settings, services): a self-finalizing statement, text columns and the
// "this file is not a readable database" test.
#include <sqlite3.h>

#include <cstddef>
#include <string>

namespace zuvo::sqlite {

// A statement that finalizes itself.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt); }
};

inline std::string columnText(sqlite3_stmt* stmt, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// True for the results that mean the file is damaged or not a database.
inline bool isUnreadable(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace zuvo::sqlite

namespace zuvo::sqlite {

// Renames an unreadable database file (with its -wal and -shm) to the first
// free `<path>.corrupt-N` so a fresh file can take its place. Returns the new
// name, or an empty string when the file could not be renamed.
std::string moveAside(const std::string& path);

}  // namespace zuvo::sqlite
