#!/usr/bin/env bash
# Installs what nomogram needs to build, run and test on Debian 12, skipping what is there.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          libfreetype-dev libpng-dev libxml2-utils
          qt6-base-dev qt6-svg-dev libgl-dev
          fonts-dejavu-core locales clang libclang-rt-14-dev
          dpkg-dev file lintian desktop-file-utils appstream man-db bsdextrautils bash-completion
          emscripten nodejs chromium)
# npm for the web edition's tests, unless the installed node brings its own.
if ! command -v npm > /dev/null; then
  packages+=(npm)
fi
if [ "${NOMOGRAM_WITH_DISPLAY:-0}" = 1 ]; then
  packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
