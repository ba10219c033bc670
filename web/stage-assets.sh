#!/usr/bin/env bash
# Lays out the game's files for the browser build's packs, from a native build's
# asset tree: the start pack (menus, buttons, sounds: what the first screens draw) and the
# rooms' files (assets/door*/), which web/pack-rooms.mjs packs one room at a time. Every picture
# goes at double size only (the game draws those at every scale, and the packs are half the
# size), as the art tool's WebP copy where it made one; sounds as Ogg Vorbis only, none of the
# art tool's own lists.
# usage: web/stage-assets.sh NATIVE_ASSETS_DIR OUT_DIR   (fills OUT_DIR/start, OUT_DIR/rooms)
set -euo pipefail
from="$1"
to="$2"
rm -rf "$to/start" "$to/rooms"
mkdir -p "$to/start/assets" "$to/rooms/assets"
cd "$from"
find . -type f ! -name '*.aac' ! -name '*.webp' ! -name manifest.txt ! -name .stamp -print0 |
  while IFS= read -r -d '' f; do
    case "$f" in
      *@2x.*) ;;
      *.*) [ -e "${f%.*}@2x.${f##*.}" ] && continue ;;
    esac
    case "$f" in ./door*/*) pack=rooms ;; *) pack=start ;; esac
    mkdir -p "$to/$pack/assets/$(dirname "$f")"
    # The art tool's WebP copy, where it made one, goes in under the picture's own name: the
    # picture loader tells the kind by the bytes, not the name.
    if [ -e "$f.webp" ]; then cp "$f.webp" "$to/$pack/assets/$f"; else cp "$f" "$to/$pack/assets/$f"; fi
  done
