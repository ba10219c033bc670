#!/usr/bin/env bash
# Installs what is missing, builds the game and its assets (not the tests nor the benchmarks),
# and plays it in a window. Arguments go to the game (quillmere --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_BENCH=OFF
cmake --build build -j"$(nproc)" --target quillmere
exec build/quillmere "$@"
