#pragma once
// The SQLite settings backend (internal to storage; use SettingsStore::openSqlite).
//
// File layout: exactly one table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value)
// with PRAGMA user_version = 1, in WAL mode with synchronous=FULL. Ints are
// INTEGER, floats REAL (exact for every single float; NaN, which SQLite keeps
// as NULL, reads back as NaN), strings TEXT. All SQL uses bound parameters.
#include <memory>
#include <string>

#include "platform/storage/settings_store.h"

namespace zuvo {

// Opens (or creates) the file at `path` and loads it. A file that is not a
// database, fails its integrity check or has another schema is renamed to
// `<path>.corrupt-N` (with its -wal and -shm) and a fresh file replaces it.
// Rows with a bad type or value are skipped. Everything is logged under the
// tag "settings"; when no file can be opened, write() fails.
std::unique_ptr<SettingsBackend> makeSqliteSettingsBackend(const std::string& path);

}  // namespace zuvo
