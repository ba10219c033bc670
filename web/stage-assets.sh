#!/usr/bin/env bash
# Lays out the game's files for the browser build's packs, from a native build's
# asset tree: the start pack (what the menu draws and plays, listed in web/start-files.txt:
# all the first screen waits for), the shared files (the other screens', the rooms' common
# pieces), which the page fetches right after the start, the music, which it fetches once
# nothing else is asked for, and the rooms' files (assets/door*/); web/pack-rooms.mjs packs
# the shared files, the music and each room's on their own. Every picture
# goes at double size only (the game draws those at every scale, and the packs are half the
# size), as the art tool's WebP copy where it made one; sounds as Ogg Vorbis only, none of the
# art tool's own lists.
# usage: web/stage-assets.sh NATIVE_ASSETS_DIR OUT_DIR
#   (fills OUT_DIR/start, OUT_DIR/shared, OUT_DIR/music and OUT_DIR/rooms)
set -euo pipefail
from="$1"
to="$2"
start_list="$(cd "$(dirname "$0")" && pwd)/start-files.txt"
rm -rf "$to/start" "$to/shared" "$to/music" "$to/rooms"
mkdir -p "$to/start/assets" "$to/shared/assets" "$to/music/assets" "$to/rooms/assets"
cd "$from"
for f in $(grep -v '^#' "$start_list"); do
  [ -e "$f" ] || { echo "stage-assets: $f of web/start-files.txt is not in $from" >&2; exit 1; }
done
find . -type f ! -name '*.aac' ! -name '*.webp' ! -name manifest.txt ! -name .stamp -print0 |
  while IFS= read -r -d '' f; do
    case "$f" in
      *@2x.*) ;;
      *.*) [ -e "${f%.*}@2x.${f##*.}" ] && continue ;;
    esac
    case "$f" in
      ./door*/*) pack=rooms ;;
      ./audio/music.*) pack=music ;;
      *) if grep -qxF "${f#./}" "$start_list"; then pack=start; else pack=shared; fi ;;
    esac
    mkdir -p "$to/$pack/assets/$(dirname "$f")"
    # The art tool's WebP copy, where it made one, goes in under the picture's own name: the
    # picture loader tells the kind by the bytes, not the name.
    if [ -e "$f.webp" ]; then cp "$f.webp" "$to/$pack/assets/$f"; else cp "$f" "$to/$pack/assets/$f"; fi
  done
