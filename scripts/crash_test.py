"""The crash test behind scripts/crash-test.sh (see there for the options)."""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time


def fail(message):
    print("crash-test: FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def stored_state(db_path):
    """(integrity verdict, totalMoney, plusMoney) of the settings file; None for a missing key."""
    db = sqlite3.connect(db_path)
    try:
        verdict = "; ".join(row[0] for row in db.execute("PRAGMA integrity_check"))

        def value(key):
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
            return None if row is None else row[0]

        return verdict, value("totalMoney"), value("plusMoney")
    finally:
        db.close()


def run_and_kill(zuvo, data_dir, seed, kill_after):
    """Starts a run, SIGKILLs it after `kill_after` seconds; returns the complete lines it printed."""
    command = [zuvo, "--headless", "--stage", "mall", "--vehicle", "CAR", "--autopilot", "--seed", str(seed),
               "--rounds", "100000", "--json", "--data-dir", data_dir]
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    chunks = []
    reader = threading.Thread(target=lambda: chunks.append(process.stdout.read()))
    reader.start()
    time.sleep(kill_after)
    process.send_signal(signal.SIGKILL)
    process.wait()
    reader.join()
    if process.returncode != -signal.SIGKILL:
        fail(f"run with seed {seed} ended by itself with {process.returncode} before the kill")
    text = b"".join(chunks).decode("utf-8", "replace")
    # A line cut by the kill has no line break yet: it is not reported.
    return [line for line in text.split("\n")[:-1] if line.strip()]


def main():
    kills = int(sys.argv[1]) if len(sys.argv) > 1 else 20
    if kills < 1:
        fail("KILLS must be at least 1")
    zuvo = os.environ.get("ZUVO", "build/zuvo")
    seed = int(os.environ.get("CRASH_SEED", str(int(time.time()))))
    latest = float(os.environ.get("CRASH_MAX_SECONDS", "2.5"))
    own_dir = "CRASH_DATA_DIR" not in os.environ
    data_dir = tempfile.mkdtemp(prefix="zuvo-crash-") if own_dir else os.environ["CRASH_DATA_DIR"]
    os.makedirs(data_dir, exist_ok=True)
    db_path = os.path.join(data_dir, "settings.db")
    rng = random.Random(seed)
    print(f"crash-test: {kills} kills, seed {seed}, data folder {data_dir}", flush=True)

    # The bank the reported credits add up to, from what the folder holds.
    expected = 0
    if os.path.exists(db_path):
        verdict, bank, _ = stored_state(db_path)
        if verdict != "ok":
            fail(f"{db_path} is damaged before the first kill: {verdict}")
        expected = bank or 0
    rounds = unreported = 0
    allowed_unreported = 1 + kills // 50
    for kill in range(1, kills + 1):
        kill_after = rng.uniform(0.05, latest)
        lines = run_and_kill(zuvo, data_dir, rng.randrange(1, 1 << 31), kill_after)
        if not os.path.exists(db_path):
            if lines:
                fail(f"kill {kill}: rounds were reported but there is no {db_path}")
            print(f"crash-test: kill {kill} at {kill_after:.2f} s: before the settings file existed")
            continue
        verdict, bank, last_credits = stored_state(db_path)
        if verdict != "ok":
            fail(f"kill {kill}: integrity_check says {verdict}")
        for line in lines:
            try:
                report = json.loads(line)
            except json.JSONDecodeError:
                fail(f"kill {kill}: not a JSON line: {line!r}")
            expected += report["credits"]
            rounds += 1
            if report["bank"] != expected:
                fail(f"kill {kill}: a round reports bank {report['bank']}, its credits add up to {expected}")
        stored = bank if bank is not None else 0
        if stored != expected:
            # The kill may land in the moment between a round's deposit and its
            # line (the deposit's transaction also holds that round's credits,
            # "plusMoney"). Lines lost from a buffer look the same for a run's
            # last round, so only a rare hit of that moment passes.
            if last_credits is not None and stored == expected + last_credits and unreported < allowed_unreported:
                unreported += 1
                expected = stored
            else:
                fail(f"kill {kill} at {kill_after:.2f} s: stored bank {stored}, reported credits add up to "
                     f"{expected} ({len(lines)} lines in this run)")
        print(f"crash-test: kill {kill} at {kill_after:.2f} s: {len(lines)} rounds reported, bank {stored}, "
              "file intact", flush=True)
    print(f"crash-test: passed: {kills} kills, {rounds} rounds, bank {expected}, "
          f"{unreported} deposits killed before their line was printed")
    if own_dir:  # kept when a check failed, to look at
        shutil.rmtree(data_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
