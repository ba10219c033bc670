#!/usr/bin/env bash
# The game's own figures, each next to a bare SDL2 program doing the same job (bench/bare_sdl.cpp)
# in the same run, under Xvfb: medians with min and max over several runs. On a shared machine
# read the ratios rather than the times.
#
#   first present      exec to the first presented frame (the process runs with
#                      --exit-after-first-frame, so its end is counted too), for each renderer
#                      choice: software, accelerated, and the default choice
#   picture            load one picture and present it, software
#   redraw             CPU per full redraw of the menu and of every room, software, scale 2
#   room entry         a room built and its first frame presented, software, scale 2 and 2.5
#   idle               CPU of a still menu over 10 s, after its start, in % of a core
#   memory             peak resident memory of a still menu; resident memory after each round
#                      of every room, both renderers, scale 2.5
#
# Usage: bench/startup_rooms_memory.sh [BUILD_DIR (default build)] [RUNS (default 9)]
# Needs: xvfb (when there is no display), GNU time. The build needs bench_window and
# bench_bare_sdl (both are built with the game).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
game="$build/quillmere"
bare="$build/bench_bare_sdl"
window="$build/bench_window"
work=$(mktemp -d /tmp/qm-bench.XXXXXX)
xvfb=""
trap 'rm -rf "$work"; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 99); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1280x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    break
  done
  sleep 1
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Reads numbers, one a line; prints "median M min A max B (n=N)".
stats() {
  sort -n | awk '{a[NR] = $1} END {
    if (NR == 0) { print "no data"; exit }
    printf "median %.1f  min %.1f  max %.1f  (n=%d)", a[int((NR + 1) / 2)], a[1], a[NR], NR }'
}
median() { sort -n | awk '{a[NR] = $1} END { if (NR) print a[int((NR + 1) / 2)] }'; }
# Wall milliseconds of one run of the command.
wall_ms() {
  local s e
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  e=$(date +%s%N)
  awk -v d=$((e - s)) 'BEGIN { printf "%.1f\n", d / 1e6 }'
}
# Pulls "median X" out of a line that a bench program printed.
field() { sed -n 's/.*median \([0-9.]*\).*/\1/p'; }

echo "== first present (ms, exec to first frame and exit), $runs runs each, interleaved"
choices=(software accelerated default)
for c in "${choices[@]}"; do
  mkdir -p "$work/docs-$c"
  # One start first, so every measured one is a normal start: settings and the renderer
  # decision are already on disk.
  if [ "$c" = default ]; then env -u QM_RENDERER "$game" --documents "$work/docs-$c" --ads none --exit-after-first-frame >/dev/null 2>&1 || true
  else QM_RENDERER=$c "$game" --documents "$work/docs-$c" --ads none --exit-after-first-frame >/dev/null 2>&1 || true; fi
done
for _ in $(seq "$runs"); do
  for c in "${choices[@]}"; do
    if [ "$c" = default ]; then
      wall_ms env -u QM_RENDERER "$game" --documents "$work/docs-$c" --ads none \
        --exit-after-first-frame >>"$work/first-game-$c"
    else
      wall_ms env QM_RENDERER=$c "$game" --documents "$work/docs-$c" --ads none \
        --exit-after-first-frame >>"$work/first-game-$c"
    fi
  done
  for c in software accelerated; do
    wall_ms env QM_RENDERER=$c "$bare" first-frame "$build" >>"$work/first-bare-$c"
  done
done
for c in "${choices[@]}"; do
  printf "  game, %-12s %s\n" "$c:" "$(stats <"$work/first-game-$c")"
done
for c in software accelerated; do
  printf "  bare, %-12s %s\n" "$c:" "$(stats <"$work/first-bare-$c")"
done
sw=$(median <"$work/first-bare-software")
for c in software default; do
  g=$(median <"$work/first-game-$c")
  awk -v g="$g" -v b="$sw" -v c="$c" 'BEGIN { printf "  ratio, %s choice to bare software: %.2f\n", c, g / b }'
done
echo "  renderer the default choice made: $(env -u QM_RENDERER "$game" \
  --documents "$work/docs-default" --ads none --exit-after-first-frame 2>/dev/null |
  sed -n 's/^renderer: //p' | head -1)"

echo "== picture: load and present one picture (ms), software"
for _ in $(seq "$runs"); do
  QM_RENDERER=software "$window" picture "$build" 20 | field >>"$work/pic-game"
  QM_RENDERER=software "$bare" picture "$build" 20 | field >>"$work/pic-bare"
done
echo "  game: $(stats <"$work/pic-game")   (each run's median of 20)"
echo "  bare: $(stats <"$work/pic-bare")"

echo "== redraw: CPU ms per full redraw, software, scale 2"
for _ in $(seq "$runs"); do
  QM_RENDERER=software "$window" redraw "$build" 15 2 >"$work/redraw.txt"
  field <"$work/redraw.txt" >>"$work/redraw-rooms"
  sed -n 's/^menu: \([0-9.]*\).*/\1/p' "$work/redraw.txt" >>"$work/redraw-menu"
  QM_RENDERER=software "$bare" redraw "$build" 15 | field >>"$work/redraw-bare"
done
echo "  game, the menu:   $(stats <"$work/redraw-menu")"
echo "  bare, the menu:   $(stats <"$work/redraw-bare")   (the same five pictures, SDL's defaults)"
echo "  game, all scenes: $(stats <"$work/redraw-rooms")   (each run's median over the menu and every room)"

echo "== room entry: ms to build a room and present its first frame, software"
for scale in 2 2.5; do
  for _ in $(seq "$runs"); do
    QM_RENDERER=software "$window" rooms "$build" 1 "$scale" | grep "room entry" | field \
      >>"$work/entry-$scale"
  done
  echo "  scale $scale: $(stats <"$work/entry-$scale")   (each run's median over every room)"
done

echo "== idle: CPU of a still menu, % of one core, from 2 s to 12 s after the start"
ticks=$(getconf CLK_TCK)
for _ in $(seq 3); do
  QM_RENDERER=software "$game" --documents "$work/docs-software" --ads none >/dev/null 2>&1 &
  pid=$!
  sleep 2
  a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v t="$ticks" 'BEGIN { printf "%.2f\n", (b - a) / t / 10 * 100 }' \
    >>"$work/idle"
done
echo "  game: $(stats <"$work/idle")"

echo "== memory"
for _ in $(seq 3); do
  QM_RENDERER=software /usr/bin/time -f "%M" -o "$work/rss.txt" timeout -s INT 4 "$game" \
    --documents "$work/docs-software" --ads none >/dev/null 2>&1 || true
  tail -1 "$work/rss.txt" | awk '{printf "%.1f\n", $1 / 1024}' >>"$work/peak-game"
  QM_RENDERER=software /usr/bin/time -f "%M" -o "$work/rss.txt" "$bare" menu "$build" 4 \
    >/dev/null 2>&1 || true
  tail -1 "$work/rss.txt" | awk '{printf "%.1f\n", $1 / 1024}' >>"$work/peak-bare"
done
echo "  peak RSS (MB), still menu, software: game $(stats <"$work/peak-game")"
echo "  peak RSS (MB), still menu, software: bare $(stats <"$work/peak-bare")"
for r in software accelerated; do
  echo "  RSS after each round of every room, $r, scale 2.5:"
  QM_RENDERER=$r "$window" rooms "$build" 4 2.5 | grep -E "^after round" | sed 's/^/    /'
done
