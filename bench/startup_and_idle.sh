#!/usr/bin/env bash
# Start to first presented frame (hyperfine) and the CPU a still menu costs over 10 seconds
# (/usr/bin/time), in a real window under Xvfb. Needs: xvfb, hyperfine, time.
# Usage: bench/startup_and_idle.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
game="$build/quillmere"
docs=$(mktemp -d)
trap 'rm -rf "$docs"; kill "${xvfb:-0}" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1024x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=:97
  sleep 1
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for renderer in software accelerated; do
  echo "== renderer: $renderer =="
  QM_RENDERER=$renderer hyperfine --warmup 2 --runs 10 -N \
    "$game --documents $docs --ads none --exit-after-first-frame"
  QM_RENDERER=$renderer /usr/bin/time -f "still menu, 10 s: user %U s, system %S s, max RSS %M KiB" \
    timeout -s INT 10 "$game" --documents "$docs" --ads none || true
done
