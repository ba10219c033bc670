#!/usr/bin/env bash
# Lays out the game's files for the browser build's preload pack, from a native build's asset
# tree: every picture at double size only (the game draws those at every scale, and the pack
# is half the size), sounds as Ogg Vorbis only, none of the art tool's own lists.
# usage: web/stage-assets.sh NATIVE_ASSETS_DIR OUT_DIR
set -euo pipefail
from="$1"
to="$2"
rm -rf "$to"
mkdir -p "$to"
cd "$from"
find . -type f ! -name '*.aac' ! -name manifest.txt ! -name .stamp -print0 |
  while IFS= read -r -d '' f; do
    case "$f" in
      *@2x.*) ;;
      *.*) [ -e "${f%.*}@2x.${f##*.}" ] && continue ;;
    esac
    mkdir -p "$to/$(dirname "$f")"
    cp "$f" "$to/$f"
  done
