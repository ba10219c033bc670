#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit tests and headless scripts).
# Arguments go to the CMake configure step, e.g. scripts/test.sh -DQM_WERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
# Parallel jobs of the build: JOBS, by default one per core.
jobs="${JOBS:-$(nproc)}"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TESTS=ON "$@"
cmake --build build -j"$jobs"
cd build && ctest --output-on-failure -j"$jobs"
