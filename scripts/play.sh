#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets (not the tests nor the benchmarks),
# and plays it in a window. Arguments go to the game (quillmere --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# Parallel jobs of the build: JOBS, by default one per core.
jobs="${JOBS:-$(nproc)}"
scripts/install-deps.sh play
# No tests here, so GoogleTest need not be installed; scripts/test.sh turns them back on.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_BENCH=OFF -DQM_TESTS=OFF
cmake --build build -j"$jobs" --target quillmere
exec build/quillmere "$@"
