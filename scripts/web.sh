#!/usr/bin/env bash
# The game in a browser (WebAssembly), from this same tree.
#   scripts/web.sh          installs what is missing, builds the page into build-web/page/
#   scripts/web.sh serve    the same, then serves it on http://127.0.0.1:8000/ (PORT=...)
#   scripts/web.sh test     the same, then plays it and opens its guide in headless Chromium
#                           (tests/web/)
# The art tool runs natively, so the native build's assets come first (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# Parallel jobs of the build: JOBS, by default one per core.
jobs="${JOBS:-$(nproc)}"
what="${1:-build}"
case "$what" in build | serve | test) ;; *)
  echo "usage: scripts/web.sh [build|serve|test]" >&2
  exit 2
  ;;
esac

# What the native build needs (the art tool), then the web toolchain: Debian's emscripten,
# dpkg-dev for apt-get source, and Chromium for the browser test.
scripts/install-deps.sh
web_packages=(emscripten dpkg-dev nodejs fonttools)
[ "$what" = test ] && web_packages+=(chromium npm)
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "web: run this script as root (or install sudo); it needs to run: $*" >&2
    exit 1
  fi
}
missing=()
for p in "${web_packages[@]}"; do
  # npm comes with some Node.js builds (NodeSource's) rather than as its own package.
  if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
  if [ "$p" = nodejs ] && command -v node >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The libraries are built from Debian's source packages, which need a deb-src line.
if ! apt-cache showsrc libogg 2>/dev/null | grep -q '^Package:'; then
  echo "web: adding Debian's source packages (deb-src) to apt's sources"
  as_root tee /etc/apt/sources.list.d/quillmere-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  refresh=1
fi
if [ ${#missing[@]} -gt 0 ] || [ -n "${refresh:-}" ]; then
  as_root apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# Debian's emscripten finds its JavaScript packages here.
export NODE_PATH=/usr/share/nodejs
echo "== native assets =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target assets guide
echo "== web libraries =="
web/build-libs.sh build-web
echo "== web build =="
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DQM_NATIVE_BUILD="$(pwd)/build" >/dev/null
cmake --build build-web -j"$jobs"
echo "web: the page is in build-web/page/; serve it with scripts/web.sh serve"

case "$what" in
  serve) exec node web/serve.mjs build-web/page "${PORT:-8000}" ;;
  test)
    (cd tests/web && npm ci --no-audit --no-fund --silent)
    node tests/web/browser_test.mjs
    # The walkthrough guide as Show Answer opens it, offline: the page's own and an installed
    # one, against the room checker's solutions.
    guide_run="$(mktemp -d)"
    trap 'rm -rf "$guide_run"' EXIT
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/quillmere --check-rooms >"$guide_run/check-rooms.txt"
    cmake --install build --prefix "$guide_run/prefix" >/dev/null
    node tests/web/guide_test.mjs "$guide_run/check-rooms.txt" --web build-web/page \
      --folder "$guide_run/prefix/share/quillmere/guide"
    ;;
esac
