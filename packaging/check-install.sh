#!/usr/bin/env bash
# Checks the game as a player's machine gets it, from a built tree:
#   packaging/check-install.sh [BUILD_DIR]        cmake --install into a scratch prefix
#   packaging/check-install.sh --deb [BUILD_DIR]  the same, then the .deb made by CPack,
#                                                 installed on this machine with apt (root)
# Each install must carry the desktop entry and AppStream metadata that validate, every icon,
# the manual page, and a game that, started from its installed path in a folder with no
# assets in it, plays every room headless with every picture found. The .deb must also
# pass lintian (no error, no warning) and carry a stripped binary.
set -euo pipefail
deb=0
if [ "${1:-}" = "--deb" ]; then
  deb=1
  shift
fi
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$src/build}" && pwd)"
app_id=com.quillmere.roomescape
icon_sizes=(16 24 32 48 64 128 256 512)
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset QM_ASSETS

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# $1: the installed tree's root (the prefix), $2: the game's path in it.
check_tree() {
  local root="$1" game="$2"
  echo "-- $game"
  desktop-file-validate "$root/share/applications/$app_id.desktop"
  appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml"
  for s in "${icon_sizes[@]}"; do
    [ -s "$root/share/icons/hicolor/${s}x${s}/apps/$app_id.png" ] || fail "no ${s}x${s} icon"
  done
  [ -s "$root/share/quillmere/assets/config.json" ] || fail "no studio config"
  local run="$scratch/run-$(basename "$root")"
  mkdir -p "$run/docs"
  # From an empty folder, so only the install's own data folder can hold the assets.
  if ! (cd "$run" && "$game" --headless --ads none --documents "$run/docs" \
    --script "$src/tests/scripts/full_run/fresh_install_all_fifty_rooms.qms") >"$run/out.txt" 2>&1; then
    cat "$run/out.txt" >&2
    fail "$game did not play every room"
  fi
  # Any file of the game's that is missing or unreadable is one console line.
  if grep -E "missing|cannot" "$run/out.txt" >&2; then
    fail "$game misses some of its files"
  fi
  [ -s "$run/docs/settings.json" ] || fail "$game saved no settings"
  # Show Answer opens the walkthrough guide installed beside the assets, at the room.
  [ -s "$root/share/quillmere/guide/index.html" ] || fail "no walkthrough guide"
  mkdir -p "$run/docs-guide"
  if ! (cd "$run" && "$game" --headless --ads none --scene level11 --documents "$run/docs-guide" \
    --script "$src/tests/scripts/rooms/code_pad/hud_keys.qms") >"$run/guide.txt" 2>&1; then
    cat "$run/guide.txt" >&2
    fail "$game's Show Answer did not open its installed guide"
  fi
}

echo "== cmake --install =="
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
# The whole tree: the metadata, the desktop entry it launches and the icon they name.
appstreamcli validate-tree --no-net "$scratch/prefix"
check_tree "$scratch/prefix" "$scratch/prefix/games/quillmere"
[ -s "$scratch/prefix/share/man/man6/quillmere.6.gz" ] || fail "no manual page"

if [ "$deb" = 1 ]; then
  echo "== .deb =="
  (cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
  package="$(ls "$scratch"/package/quillmere_*.deb)"
  dpkg-deb --field "$package" Package Version Depends
  # Debian's own rules for a package; its notes for running as root are not findings.
  if ! lintian --fail-on error,warning "$package" >"$scratch/lintian.txt" 2>&1; then
    grep -v "running with root privileges" "$scratch/lintian.txt" >&2
    fail "lintian found errors or warnings in the package"
  fi
  dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/games/quillmere >"$scratch/game"
  file "$scratch/game" | grep -q ", stripped" || fail "the packaged game is not stripped"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # --reinstall: a package of the same version from an earlier run is replaced all the same.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --reinstall --no-install-recommends \
    "$package"
  check_tree /usr /usr/games/quillmere
fi
echo "check-install: ok"
