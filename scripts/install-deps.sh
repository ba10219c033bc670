#!/usr/bin/env bash
# Installs, on Debian 12, whatever the game needs to build, play and test (`play`: only what
# building and playing needs). Safe to run again.
set -euo pipefail
# What building and playing the game needs.
play_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-dejavu-core libx11-dev
  libfaad-dev libvorbis-dev libvo-aacenc-dev libcairo2-dev libwebp-dev
  # Reading aloud: the desktop's speech service, and espeak-ng when none runs.
  libspeechd-dev libespeak-ng-dev
  nlohmann-json3-dev
)
# What the tests and CI's checks need besides.
check_packages=(
  libgtest-dev util-linux
  # Colour distances (CIEDE2000) for the colour-vision check of the pictures.
  liblcms2-dev
  # A bare X server (no window manager) for the fullscreen test on SDL's own X11 driver.
  xvfb
  # The code's format, the desktop entry and AppStream metadata, the manual page and the .deb
  # (CPack's dependency list comes from dpkg-shlibdeps, which needs file(1); lintian checks
  # the package by Debian's rules).
  git clang-format desktop-file-utils appstream help2man dpkg-dev file lintian
  # The settings loader's fuzzer (bench/fuzz_settings.sh): clang and its libFuzzer runtime.
  # The build and the tests themselves never need them.
  clang-14 libclang-rt-14-dev
)
case "${1:-all}" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${check_packages[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|all]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install-deps: missing packages: ${missing[*]}" >&2
      echo "install-deps: run this script as root (or install sudo) to install them" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
