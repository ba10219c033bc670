#!/usr/bin/env bash
# Memory over a long game: a generated script of COMMANDS random touches, drags, back keys and
# waits (a monkey), played headless through every scene it reaches, with the process's
# resident memory sampled as it goes. Flat is the goal: the console tail, the analytics file
# and the headless records are all bounded.
# Usage: bench/long_run_memory.sh [BUILD_DIR (default build)] [COMMANDS (default 2000000)] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
commands=${2:-2000000}
seed=${3:-1}
work=$(mktemp -d /tmp/qm-long-run.XXXXXX)
trap 'rm -rf "$work"' EXIT
script="$work/monkey.qms"
awk -v n="$commands" -v seed="$seed" 'BEGIN {
  srand(seed);
  for (i = 0; i < n; i++) {
    r = rand(); x = int(rand() * 340) - 10; y = int(rand() * 500) - 10;
    if (r < 0.60) print "tap", x, y;
    else if (r < 0.80) print "drag", x, y, int(rand() * 320), int(rand() * 480), 1 + int(rand() * 8);
    else if (r < 0.83) print "key back";
    else if (r < 0.86) print "arc 160 240", 20 + int(rand() * 100), int(rand() * 360), int(rand() * 720) - 360, 8;
    else print "wait", 1 + int(rand() * 400);
  }
}' > "$script"
echo "script: $commands commands, $(du -h "$script" | cut -f1)"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/quillmere" --headless --script "$script" \
  --documents "$work/docs" --ads fill --assets "$build" > "$work/out.log" 2>&1 &
pid=$!
peak=0
start=$(date +%s)
printf "%8s %10s\n" "seconds" "RSS MB"
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  [ -n "$rss" ] && [ "$rss" -gt "$peak" ] && peak=$rss
  now=$(( $(date +%s) - start ))
  [ -n "$rss" ] && [ "$rss" -gt 0 ] && printf "%8d %10.1f\n" "$now" "$(echo "$rss / 1024" | bc -l)"
  sleep 5
done
wait "$pid" && rc=0 || rc=$?
printf "exit %d; peak RSS %.1f MB; documents folder %s\n" "$rc" "$(echo "$peak / 1024" | bc -l)" \
  "$(du -sh "$work/docs" | cut -f1)"
tail -3 "$work/out.log"
