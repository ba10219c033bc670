#!/usr/bin/env bash
# Adds a room to a scratch copy of the tree exactly as docs/rooms.md says, and plays it:
#   tests/add_room/check.sh [SHOTS_DIR]
# 1. The art file alone (room51_study.cpp, a code-pad room): the art tool must stop with a
#    line naming room 51, for want of its row.
# 2. Then its row (room51_row.inc, into declareCodePadRooms) and its walkthrough
#    (level51.qms): the tree builds with warnings as errors, the walkthrough plays room 51 from
#    --scene level51 to the promotion screen, and every other test passes with 51 rooms but
#    those that play room 50, the former last room, to its end (docs/rooms.md). SHOTS_DIR,
#    when given, gets what the walkthrough's shots show.
# No other file of the tree is touched.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/../.." && pwd)"
shots_out="${1:-}"
jobs="${JOBS:-$(nproc)}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
fail() {
  echo "add-room check: $*" >&2
  exit 1
}

# The tree as it stands, new files too, without any build folder.
mkdir "$scratch/src"
(cd "$src" && git ls-files -z --cached --others --exclude-standard) |
  (cd "$src" && while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done) |
  (cd "$src" && tar --null -T - -cf -) | tar -C "$scratch/src" -xf -
tree="$scratch/src"

# Repeated runs share ccache's results although each copy has a folder of its own.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$scratch" CCACHE_NOHASHDIR=1
fi
cmake -S "$tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_WERROR=ON \
  "${launcher[@]}" >/dev/null

echo "== the art file without its row =="
cp "$here/room51_study.cpp" "$tree/tools/artgen/rooms/code_pad/room51_study.cpp"
cmake "$scratch/build" >/dev/null
cmake --build "$scratch/build" --target artgen -j"$jobs" >/dev/null
if "$scratch/build/artgen" "$scratch/art" 2>"$scratch/artgen.txt" >/dev/null; then
  fail "the art tool drew room 51 with no row for it"
fi
grep -q "^artgen: room 51: " "$scratch/artgen.txt" || {
  cat "$scratch/artgen.txt" >&2
  fail "the art tool stopped without naming room 51"
}
sed 's/^/  /' "$scratch/artgen.txt"

echo "== the row and the walkthrough =="
rows="$tree/rooms/table/code_pad_rows.cpp"
opening='void declareCodePadRooms(RoomTable& table) {'
grep -qxF "$opening" "$rows" || fail "no line '$opening' in $rows"
awk -v opening="$opening" -v row="$here/room51_row.inc" \
  '{ print } $0 == opening { while ((getline line < row) > 0) print line }' "$rows" >"$rows.new"
mv "$rows.new" "$rows"
cp "$here/level51.qms" "$tree/tests/scripts/rooms/code_pad/level51.qms"
cmake "$scratch/build" >/dev/null
cmake --build "$scratch/build" -j"$jobs" >/dev/null
(cd "$scratch/build" && ctest --output-on-failure -R '^script\.rooms\.code_pad\.level51\.qms$') ||
  fail "room 51's walkthrough did not reach the promotion screen"
# Every other test must pass with 51 rooms, but those that play room 50, the former last
# room, to its end, or scroll the level select to its last row (docs/rooms.md).
former_last='^script\.(full_run\..*|rooms\.selection\.level50.*|speech\.rooms\.level50_spoken\.qms|menus\.level_select_drag\.qms)$'
(cd "$scratch/build" && ctest --output-on-failure -j"$jobs" -E "$former_last" >"$scratch/ctest.txt" 2>&1) || {
  grep -A40 "tests FAILED" "$scratch/ctest.txt" >&2
  fail "with room 51 added, tests that follow the room table failed"
}
grep "tests passed" "$scratch/ctest.txt" | sed 's/^/  /'
if [ -n "$shots_out" ]; then
  mkdir -p "$shots_out"
  cp "$scratch/build/tests/script_runs/script.rooms.code_pad.level51.qms/shots/"*.png "$shots_out/"
fi
echo "add-room check: room 51 added with a row, an art file and a walkthrough, and played"
