#!/usr/bin/env bash
# Fuzzes the settings loader with libFuzzer for a bounded time, starting from the damaged-file
# corpus in tests/fuzz/settings_corpus (copied, so the tree's corpus stays as it is).
# Usage: bench/fuzz_settings.sh [SECONDS (default 60)] [JOBS (default 1)]
# Needs clang and libFuzzer (scripts/install-deps.sh installs them). Builds in build-fuzz/.
# Exits non-zero when the fuzzer found a crash; the input that caused it is left in
# build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Parallel jobs of the build: JOBS, by default one per core.
jobs="${JOBS:-$(nproc)}"
seconds=${1:-60}
jobs=${2:-1}
clang=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$clang" ]; then
  echo "fuzz_settings: no clang++ found; run scripts/install-deps.sh" >&2
  exit 1
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
  -DQM_FUZZ=ON -DQM_TESTS=OFF >/dev/null
cmake --build build-fuzz --target settings_fuzz -j"$jobs"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
cp -n tests/fuzz/settings_corpus/* build-fuzz/corpus/
# Inputs up to 64 KB: room for deep nesting and long files; the size limit itself (1 MB) is
# covered by the unit tests.
# From inside build-fuzz: with several jobs libFuzzer writes fuzz-N.log where it runs.
cd build-fuzz
rm -f fuzz-*.log
set +e
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
ASAN_OPTIONS=detect_leaks=1 tests/fuzz/settings_fuzz corpus -max_total_time="$seconds" \
  -max_len=65536 -timeout=10 -rss_limit_mb=2048 "${parallel[@]}" \
  -artifact_prefix=artifacts/ -print_final_stats=1 > last_run.log 2>&1
status=$?
set -e
logs=(last_run.log)
[ "$jobs" -gt 1 ] && logs=(fuzz-*.log)
cat "${logs[@]}" | grep -E "^Done|ERROR|SUMMARY|Test unit written" || true
runs=$(cat "${logs[@]}" | awk '/stat::number_of_executed_units/ {n += $2} END {print n + 0}')
crashes=$(find artifacts -type f | wc -l)
echo "fuzz_settings: $runs runs in ${seconds}s x $jobs job(s); exit $status; $crashes crash file(s) in build-fuzz/artifacts"
[ "$status" -eq 0 ] && [ "$crashes" -eq 0 ]
