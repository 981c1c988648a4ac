#!/usr/bin/env bash
# Kills headless autopilot rounds with SIGKILL at random moments and checks
# after every kill that settings.db is intact (PRAGMA integrity_check) and
# that the stored bank ("totalMoney") is the sum of the credits of the rounds
# the runs reported, over all runs on the same data folder so far.
#
#   scripts/crash-test.sh [KILLS]        (default 20)
#
# Environment: ZUVO (the executable, default build/zuvo), CRASH_SEED (seed of
# the kill moments and of the runs, default the time), CRASH_MAX_SECONDS
# (latest kill moment in real seconds, default 2.5), CRASH_DATA_DIR (data
# folder, default a fresh temporary one, removed when all checks pass; an
# existing folder's bank is the starting point).
# Needs python3 (its sqlite3 module). Exits 1 at the first failed check.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/crash_test.py "$@"
