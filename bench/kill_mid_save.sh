#!/usr/bin/env bash
# kill -9 in the middle of saves, over and over: after every kill the settings file must be a
# whole save (it decodes, with its seven members valid), and the next start must find nothing
# to repair (no settings.json.corrupt ever appears).
# Usage: bench/kill_mid_save.sh [BUILD_DIR (default build)] [ROUNDS (default 200)] [headless|window]
# headless: a script that toggles the sound (one save a tap) as fast as it can.
# window:   the game in a window (SDL's dummy video driver unless DISPLAY is set); each start
#           saves once as the menu opens.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-200}
mode=${3:-headless}
work=$(mktemp -d /tmp/qm-kill.XXXXXX)
trap 'rm -rf "$work"' EXIT
docs="$work/docs"
script="$work/toggle.qms"
for i in $(seq 1 20000); do echo "tap 70 300"; done > "$script"
export SDL_AUDIODRIVER=dummy
[ -n "${DISPLAY:-}" ] || export SDL_VIDEODRIVER=dummy
check() {
  python3 - "$docs/settings.json" <<'PY'
import json, sys
t = json.load(open(sys.argv[1], encoding="utf-8"))
assert isinstance(t, dict)
assert isinstance(t["soundOn"], bool)
# One levelData record per room, however many rooms the game has.
assert 1 <= t["lastLevelOpened"] <= len(t["levelData"])
assert t["ratedUsOnAppStore"] in ("No", "Yes", "Never")
assert t["ratedUsCount"] >= 0
PY
}
killed=0
for round in $(seq 1 "$rounds"); do
  if [ "$mode" = window ]; then
    "$build/quillmere" --documents "$docs" --assets "$build" --ads none >/dev/null 2>&1 &
  else
    "$build/quillmere" --headless --script "$script" --documents "$docs" --assets "$build" \
      --ads none >/dev/null 2>&1 &
  fi
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
  kill -9 "$pid" 2>/dev/null && killed=$((killed + 1)) || true
  wait "$pid" 2>/dev/null || true
  [ -f "$docs/settings.json" ] || continue  # killed before the first save
  if ! check; then
    echo "round $round: settings.json is not a whole save" >&2
    exit 1
  fi
  if ls "$docs"/settings.json.corrupt* >/dev/null 2>&1; then
    echo "round $round: a start found a damaged file" >&2
    exit 1
  fi
done
echo "$rounds rounds ($mode), $killed killed mid-run: every file left behind was a whole save"
