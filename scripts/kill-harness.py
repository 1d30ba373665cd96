#!/usr/bin/env python3
"""Kills the real game at random writes and checks that nothing was granted twice or in part.

Three roads, each started from a prepared data folder:
  claim        a launch to the story map that claims chapter 1's first-clear reward (diamonds,
               shards and an item here, so a half grant shows), then the settings backup
  chapter-end  chapter 1 read from the middle to its end (a paid affection tip, the stage record,
               the backup), then home to the story map
  backup       a launch to the home screen, where the settings backup goes up
Each kill runs the game under strace, which sends SIGKILL at the entry of the N-th call of one write
syscall (pwrite64 and fdatasync of the database and of the settings journal, linkat of the settings
document) in one thread, N drawn at random from the counts of an unkilled run. After each kill the
harness checks that the database passes SQLite's integrity check and opens in tavrek-backend, that
the settings store reads (prefs.json and its journal), that the player holds either the whole reward
with its record or none of it, and that the game starts again from what is left; after a claim
killed before it was recorded, the claim is made again and must pay exactly once.

  scripts/kill-harness.py [--kills N] [--jobs J] [--seed S] [--build DIR] [--short]

--short is the CI variant (a few kills). The tavrek and tavrek-backend of DIR are used (default
build/test). Exit 1 when any check fails; the figures are printed per road.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ROADS = ROOT / "scripts" / "kill-roads"
SAMPLE = ROOT / "tests" / "e2e" / "sample-chapter"
STAGE = "stage_story_main_001"
# The first-clear reward of chapter 1 in the harness's content: two currencies and an item.
REWARD = {"DM": 20, "SH": 3, "item_exps": 2}
KILL_SYSCALLS = ("pwrite64", "fdatasync", "linkat")


class Game:
    def __init__(self, build, content, work):
        self.tavrek = str(build / "tavrek")
        self.backend = str(build / "tavrek-backend")
        self.content = content
        self.work = work
        self.env = dict(os.environ, TAVREK_CONTENT=str(content), LC_ALL="", LC_MESSAGES="", LANG="C.UTF-8",
                        ASAN_OPTIONS="detect_leaks=0:abort_on_error=1")

    def run(self, data, script, kill=None, trace=None, timeout=180):
        """Runs one launch; kill = (syscall, n) sends SIGKILL there. Returns the exit code."""
        command = [self.tavrek, "--data", str(data), "--script", str(script)]
        if kill or trace:
            strace = ["strace", "-f", "-qq", "-e", "trace=" + ",".join(KILL_SYSCALLS), "-o", str(trace or os.devnull)]
            if kill:
                strace += ["-e", f"inject={kill[0]}:signal=SIGKILL:when={kill[1]}"]
            command = strace + command
        with open(Path(data).parent / (Path(data).name + ".out"), "ab") as out:
            return subprocess.run(command, env=self.env, stdout=out, stderr=out, timeout=timeout).returncode

    def tool(self, data, *args):
        return subprocess.run([self.backend, *args, "--data", str(data), "--content", str(self.content)],
                              env=self.env, capture_output=True, text=True, timeout=60)


def player_state(data):
    """Balances, item counts, user data and the settings of a data folder, read from its files."""
    db = sqlite3.connect(data / "backend" / "backend.db")
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        (player, playfab) = db.execute("SELECT id, playfab_id FROM players ORDER BY id LIMIT 1").fetchone()
        balances = dict(db.execute("SELECT code, balance FROM currencies WHERE player = ?", (player,)))
        items = dict(db.execute("SELECT item_id, remaining_uses FROM items WHERE player = ?", (player,)))
        user = dict(db.execute("SELECT key, value FROM user_data WHERE player = ?", (player,)))
    finally:
        db.close()
    return {"integrity": verdict, "playfab": playfab, "balances": balances, "items": items, "user": user,
            "prefs": settings(data)}


def settings(data):
    """The settings store as the game opens it: prefs.json, then the whole records of prefs.journal
    (engine/core/PrefsJournal.h) of the first record's epoch."""
    document = json.loads((data / "prefs.json").read_text()) if (data / "prefs.json").exists() else {}
    values = document.get("values", {})
    journal = (data / "prefs.journal").read_bytes() if (data / "prefs.journal").exists() else b""
    at, epoch = 0, None
    while len(journal) - at >= 24 and journal[at:at + 4] == b"PJR1":
        record_epoch = int.from_bytes(journal[at + 4:at + 12], "little")
        length = int.from_bytes(journal[at + 12:at + 16], "little")
        payload = journal[at + 24:at + 24 + length]
        check = 14695981039346656037
        for byte in journal[at:at + 16] + payload:
            check = ((check ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
        if len(payload) < length or check != int.from_bytes(journal[at + 16:at + 24], "little"):
            break
        if epoch not in (None, record_epoch):
            break
        epoch = record_epoch
        changes = json.loads(payload)
        if changes["clear"]:
            values = {}
        for key in changes["deleted"]:
            values.pop(key, None)
        values.update(changes["values"])
        at += 24 + length
    return values


def held(state):
    got = dict(state["balances"])
    got.update(state["items"])
    return {key: got.get(key, 0) for key in REWARD}


def stage_record(state):
    text = state["user"].get("StagesManager")
    return json.loads(text) if text else {}


def count_writes(trace):
    """Calls per (thread, syscall) in an strace output file."""
    counts = collections.Counter()
    for line in Path(trace).read_text().splitlines():
        m = re.match(r"(\d+)\s+(\w+)\(", line)
        if m and m.group(2) in KILL_SYSCALLS:
            counts[(m.group(1), m.group(2))] += 1
    return counts


class Harness:
    def __init__(self, args):
        self.args = args
        self.work = Path(tempfile.mkdtemp(prefix="tavrek-kill-"))
        content = self.work / "content"
        shutil.copytree(ROOT / "content", content)
        stages = content / "title-data" / "StoryStagesData.json"
        rows = json.loads(stages.read_text())
        for row in rows:
            if row["Stage ID"] == STAGE:
                row["First Clear Reward"] = json.dumps(
                    ["currency_diamonds/20", "currency_shards/3", "item_exps/2"])
        stages.write_text(json.dumps(rows, ensure_ascii=False))
        self.game = Game(Path(args.build), content, self.work)
        self.roads = {}
        self.failures = []

    def close(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def prepare(self):
        """The start folders of the roads and each road's write counts in an unkilled run."""
        w, game = self.work, self.game
        chapter = w / "chapter-end.script"
        chapter.write_text((SAMPLE / "second.script").read_text() + (ROADS / "to-map.script").read_text())
        mid = w / "mid-chapter"
        mid.mkdir()
        if game.run(mid, SAMPLE / "first.script") != 0:
            sys.exit("kill-harness: the first launch did not run through; see " + str(w / "mid-chapter.out"))
        playfab = player_state(mid)["playfab"]
        game.tool(mid, "set-currency", playfab, "DM", "50")
        # The chapter's run to its end is also the chapter-end road's unkilled run.
        done = w / "chapter-done"
        shutil.copytree(mid, done)
        for name, start, script in (("chapter-end", mid, chapter),
                                    ("claim", done, ROADS / "claim.script"),
                                    ("backup", done, ROADS / "backup.script")):
            probe = done if name == "chapter-end" else w / ("probe-" + name)
            if probe != done:
                shutil.copytree(start, probe)
            trace = w / ("probe-" + name + ".trace")
            if game.run(probe, script, trace=trace) != 0:
                sys.exit(f"kill-harness: the {name} road did not run through under strace; see {probe}.out")
            counts = count_writes(trace)
            points = [(syscall, n) for (_, syscall), total in counts.items() for n in range(1, total + 1)]
            # Chapter 1's second part buys a 10-diamond affection tip.
            spends = (0, -10) if name == "chapter-end" else (0,)
            self.roads[name] = {"start": start, "script": script, "points": sorted(set(points)), "spends": spends,
                                "before": player_state(start), "after": player_state(probe)}

    def fail(self, road, kill, problem):
        self.failures.append(f"{road} killed at {kill[0]} #{kill[1]}: {problem}")
        return "failed"

    def one(self, index, road, kill):
        """One kill and its checks; returns the outcome's name."""
        setup, game = self.roads[road], self.game
        data = self.work / f"kill-{index}"
        shutil.copytree(setup["start"], data)
        try:
            code = game.run(data, setup["script"], kill=kill)
            killed = code != 0
            try:
                state = player_state(data)
            except Exception as e:  # noqa: BLE001 - any failure to read is the finding
                return self.fail(road, kill, f"the database or the store does not open: {e}")
            if state["integrity"] != "ok":
                return self.fail(road, kill, "integrity check: " + state["integrity"])
            shown = game.tool(data, "show", state["playfab"])
            if shown.returncode != 0:
                return self.fail(road, kill, "tavrek-backend cannot read it: " + shown.stderr.strip())
            before = held(setup["before"])
            now = held(state)
            gained = {key: now[key] - before[key] for key in REWARD}
            claimed = STAGE in stage_record(state).get("firstTimeRewardClaimedStages", [])
            if road == "claim":
                if claimed and gained != REWARD:
                    return self.fail(road, kill, f"recorded as claimed but {gained} granted")
                if not claimed and any(gained.values()):
                    return self.fail(road, kill, f"not recorded but {gained} granted")
            elif any(gained[key] for key in ("SH", "item_exps")) or gained["DM"] not in setup["spends"]:
                return self.fail(road, kill, f"holdings changed by {gained}")
            try:
                json.loads(state["user"].get("PlayerPrefsBackup", "{}"))
            except ValueError as e:
                return self.fail(road, kill, f"the settings backup does not read: {e}")
            # The game starts again from what the kill left; a claim not recorded is made again.
            logins = (data / "tavrek.log").read_text(errors="replace").count("Login successful")
            again = ROADS / ("look.script" if claimed else "claim.script") if road == "claim" else ROADS / "start.script"
            if game.run(data, again) != 0:
                return self.fail(road, kill, f"the next launch ({again.name}) failed; see {data}.out")
            if (data / "tavrek.log").read_text(errors="replace").count("Login successful") <= logins:
                return self.fail(road, kill, "the next launch did not log in")
            if road == "claim":
                final = held(player_state(data))
                paid = {key: final[key] - before[key] for key in REWARD}
                if paid != REWARD:
                    return self.fail(road, kill, f"after the claim was made again {paid} was granted in all")
            if not killed:
                return "ran through"
            if road == "claim":
                return "claim recorded" if claimed else "claim not made"
            if road == "chapter-end" and gained["DM"]:
                # The tip's key is a local setting written after the spend: a kill between loses it.
                kept = "PurchaseAffectionTips_Ch1_Plot30" in state["prefs"]
                return "tip paid and kept" if kept else "tip paid, its local key lost"
            return "killed"
        finally:
            shutil.rmtree(data, ignore_errors=True)
            Path(str(data) + ".out").unlink(missing_ok=True)

    def guarded(self, index, road, kill):
        try:
            return self.one(index, road, kill)
        except Exception as e:  # noqa: BLE001 - a launch that hangs or a folder that cannot be read
            return self.fail(road, kill, f"{type(e).__name__}: {e}")

    def run(self):
        rng = random.Random(self.args.seed)
        plan = []
        names = list(self.roads)
        for i in range(self.args.kills):
            road = names[i % len(names)]
            plan.append((i, road, rng.choice(self.roads[road]["points"])))
        tally = {name: collections.Counter() for name in names}
        started = time.monotonic()
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            for (i, road, kill), outcome in zip(plan, pool.map(lambda p: self.guarded(*p), plan)):
                tally[road][outcome] += 1
        for name in names:
            points = self.roads[name]["points"]
            print(f"{name}: {sum(tally[name].values())} kills over {len(points)} write points: " +
                  ", ".join(f"{outcome} {n}" for outcome, n in sorted(tally[name].items())))
        print(f"{self.args.kills} kills in {time.monotonic() - started:.0f} s, {len(self.failures)} failed")
        for failure in self.failures:
            print("  " + failure)
        return 1 if self.failures else 0


def main():
    parser = argparse.ArgumentParser(description="Kill the game at random writes and check nothing is paid twice.")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--build", default=str(ROOT / "build" / "test"))
    parser.add_argument("--short", action="store_true", help="a few kills, for CI")
    args = parser.parse_args()
    if args.short:
        args.kills = min(args.kills, 6)
    if args.seed is None:
        args.seed = random.randrange(1 << 30)
    if not shutil.which("strace"):
        sys.exit("kill-harness: needs strace (scripts/setup.sh installs it)")
    print(f"kill-harness: seed {args.seed}, {args.kills} kills, {args.jobs} at a time")
    harness = Harness(args)
    try:
        harness.prepare()
        return harness.run()
    finally:
        harness.close()


if __name__ == "__main__":
    sys.exit(main())
