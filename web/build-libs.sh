#!/usr/bin/env bash
# Builds, for WebAssembly, the C libraries the game's SDL backend links: SDL2, SDL2_image
# (its own stb decoders for PNG and JPEG), SDL2_ttf with FreeType, SDL2_mixer (no decoders:
# the game decodes its own sounds), and Ogg Vorbis. The
# sources are Debian's own source packages (apt-get source), so nothing is downloaded from
# anywhere else; emscripten's ports would fetch theirs from the network.
#
# usage: web/build-libs.sh BUILD_DIR
# Installs into BUILD_DIR/libs (include/, lib/) and leaves a stamp there: a second run with
# the same list of versions and recipes returns at once.
set -euo pipefail
out="$(realpath -m "$1")"
prefix="$out/libs"
src="$out/libs-src"
# The source packages, at the versions Debian 12 ships. The stamp records them, so a change
# here rebuilds everything.
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype libogg libvorbis libwebp)
stamp="$prefix/.built"
want="$(printf '%s\n' "${packages[@]}"; apt-cache showsrc "${packages[@]}" 2>/dev/null |
  awk '/^Package:/{p=$2} /^Version:/{print p, $2}' | sort -u)"
# A library's recipe changed (its options below) rebuilds that library alone: its mark of
# done names the recipe.
freetype_recipe=truetype-only
built="$want
freetype: $freetype_recipe"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$built" ]; then
  exit 0
fi
# Each library leaves a mark of its own when done, so a build cut short goes on from there;
# other versions start again from nothing.
if [ "$(cat "$prefix/.versions" 2>/dev/null)" != "$want" ]; then rm -rf "$prefix" "$src"; fi
mkdir -p "$prefix/include" "$prefix/lib" "$src"
echo "$want" >"$prefix/.versions"
dir() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }
done_already() { [ -f "$prefix/.done-$1" ]; }
mark_done() { touch "$prefix/.done-$1"; }
export NODE_PATH=/usr/share/nodejs
jobs="${JOBS:-$(nproc)}"

# apt-get source unpacks each package with its Debian patches applied.
if ! done_already sources; then
  echo "web libs: Debian's sources of ${packages[*]}"
  (cd "$src" && apt-get source "${packages[@]}" >"$src/apt-get-source.log" 2>&1) ||
    { tail -n 20 "$src/apt-get-source.log"; exit 1; }
  for p in "${packages[@]}"; do
    [ -n "$(dir "$p")" ] || { echo "web libs: apt-get source $p gave nothing" >&2; exit 1; }
  done
  mark_done sources
fi

# Release builds, optimised for size: the page downloads them.
cmake_lib() {
  local from="$1"
  shift
  rm -rf "$from/build-web"  # whatever an earlier recipe left
  emcmake cmake -S "$from" -B "$from/build-web" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$from/build-web.log" 2>&1 ||
    { tail -n 40 "$from/build-web.log"; return 1; }
  cmake --build "$from/build-web" -j"$jobs" >>"$from/build-web.log" 2>&1 ||
    { tail -n 40 "$from/build-web.log"; return 1; }
  cmake --install "$from/build-web" >>"$from/build-web.log" 2>&1
}

if ! done_already sdl2; then
  echo "web libs: SDL2"
  # No threads: the page runs without SharedArrayBuffer, which needs cross-origin isolation.
  cmake_lib "$(dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
  mark_done sdl2
fi

if ! done_already "freetype-$freetype_recipe"; then
  echo "web libs: FreeType"
  # The game's fonts are TrueType (DejaVu): FreeType's other font drivers, its PostScript
  # hinter and its SDF and SVG renderers are left out of the modules it registers, so the
  # linker leaves their code out of the page.
  cat >"$(dir freetype)/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  cmake_lib "$(dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  mark_done "freetype-$freetype_recipe"
fi

# SDL2_image, SDL2_ttf, libogg and libvorbis are a handful of C files each; compiled directly,
# which is quicker than their configure checks (every check is a compiler run). SDL2_image has
# only the loaders the game uses, with its bundled stb decoders instead of libpng and libjpeg.
if ! done_already webp; then
  echo "web libs: libwebp"
  cmake_lib "$(dir libwebp)" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF
  mark_done webp
fi

flags=(-Oz -I"$prefix/include" -I"$prefix/include/SDL2")
archive() { emar rcs "$prefix/lib/$1" "${@:2}"; }

echo "web libs: Ogg Vorbis"
ogg="$(dir libogg)"
mkdir -p "$prefix/include/ogg" "$prefix/include/vorbis"
cp "$ogg"/include/ogg/ogg.h "$ogg"/include/ogg/os_types.h "$prefix/include/ogg/"
cat >"$prefix/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
for c in bitwise framing; do emcc "${flags[@]}" -c "$ogg/src/$c.c" -o "$ogg/src/$c.o"; done
archive libogg.a "$ogg"/src/bitwise.o "$ogg"/src/framing.o
vorbis="$(dir libvorbis)"
cp "$vorbis"/include/vorbis/*.h "$prefix/include/vorbis/"
objs=()
for c in "$vorbis"/lib/*.c; do
  # Not parts of the library: small programs of the encoder's developers.
  case "$c" in *barkmel.c | *tone.c | *psytune.c) continue ;; esac
  o="${c%.c}.o"
  emcc "${flags[@]}" -I"$vorbis/lib" -c "$c" -o "$o" &
  objs+=("$o")
done
wait
archive libvorbis.a "${objs[@]}"

echo "web libs: SDL2_image"
img="$(dir libsdl2-image)"
objs=()
for c in "$img"/IMG*.c; do
  case "$c" in *IMG_WIC.c | *IMG_ImageIO.c) continue ;; esac
  o="${c%.c}.o"
  emcc "${flags[@]}" -DUSE_STBIMAGE -DLOAD_PNG -DLOAD_JPG -DLOAD_BMP -DLOAD_WEBP -DSDL_IMAGE_SAVE_PNG=0 \
    -DSDL_IMAGE_SAVE_JPG=0 -c "$c" -o "$o" &
  objs+=("$o")
done
wait
archive libSDL2_image.a "${objs[@]}"
cp "$img/SDL_image.h" "$prefix/include/SDL2/"

echo "web libs: SDL2_ttf"
ttf="$(dir libsdl2-ttf)"
emcc "${flags[@]}" -I"$prefix/include/freetype2" -c "$ttf/SDL_ttf.c" -o "$ttf/SDL_ttf.o"
archive libSDL2_ttf.a "$ttf/SDL_ttf.o"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

echo "web libs: SDL2_mixer"
# The mixer and its channels alone: with no MUSIC_* switch on, every decoder of its codecs/
# folder compiles to nothing (the game's own Vorbis decoder feeds the music hook).
mix="$(dir libsdl2-mixer)"
objs=()
for c in "$mix"/src/*.c "$mix"/src/codecs/*.c; do
  o="${c%.c}.o"
  emcc "${flags[@]}" -I"$mix/include" -I"$mix/src" -I"$mix/src/codecs" -c "$c" -o "$o" &
  objs+=("$o")
done
wait
archive libSDL2_mixer.a "${objs[@]}"
cp "$mix/include/SDL_mixer.h" "$prefix/include/SDL2/"

# nlohmann's JSON is headers only: Debian's own copy, as the native build uses.
rm -rf "$prefix/include/nlohmann"
cp -r /usr/include/nlohmann "$prefix/include/"

# What the web build ships, and under which terms, goes beside the libraries.
mkdir -p "$prefix/licences"
cp "$(dir libsdl2)/LICENSE.txt" "$prefix/licences/SDL2.txt"
cp "$(dir libwebp)/COPYING" "$prefix/licences/libwebp.txt"
cp "$img/LICENSE.txt" "$prefix/licences/SDL2_image.txt"
cp "$ttf/LICENSE.txt" "$prefix/licences/SDL2_ttf.txt"
cp "$mix/LICENSE.txt" "$prefix/licences/SDL2_mixer.txt"
cp "$(dir freetype)/docs/FTL.TXT" "$prefix/licences/FreeType.txt"
cp "$(dir libogg)/COPYING" "$prefix/licences/libogg.txt"
cp "$(dir libvorbis)/COPYING" "$prefix/licences/libvorbis.txt"
echo "$built" >"$stamp"
