#!/usr/bin/env bash
# Installs, on Debian 12, what one job needs, skipping what is there:
#   scripts/install-deps.sh window   build and open the window (scripts/run.sh)
#   scripts/install-deps.sh package  build the Debian package as well (scripts/install.sh)
#   scripts/install-deps.sh suite    compile the test suite as well
#   scripts/install-deps.sh test     everything: tests, sanitizers, fuzzing, the web edition
#                                    (scripts/test.sh; the default)
# With --missing after the profile, it only lists what it would install, one package a line.
# Each profile names what it adds to the one below it.
set -euo pipefail
profile=${1:-test}
list_only=0
[ "${2:-}" != --missing ] || list_only=1

# The compiler and build tools, the chart's libraries and font, and the graphics toolkit (its
# development package brings the GL headers its CMake files look for).
window=(g++ cmake ninja-build pkg-config libfreetype-dev libpng-dev fonts-dejavu-core
        qt6-base-dev qt6-svg-dev)
# CPack's Debian generator: dpkg-shlibdeps for the dependencies, file to find the binaries.
package=(dpkg-dev file)
# The test frameworks, and fonttools's pyftsubset, which makes the web edition's chart font that
# the suite compares with the whole font. fonttools depends on scipy or munkres, and on ufolib2 or
# defcon: naming the small ones spares the machine scipy, numpy and their libraries (about 700 MB).
suite=(libgtest-dev libbenchmark-dev fonttools python3-munkres python3-ufolib2)
# The tools the tests of the program and its package run; clang and its sanitizer run time for
# the fuzz targets; emscripten, node, Chromium and Firefox ESR for the web edition, and three PDF
# renderers to draw the page as the browsers print it.
test=(libxml2-utils locales
      lintian desktop-file-utils appstream man-db bsdextrautils bash-completion
      clang libclang-rt-14-dev
      emscripten nodejs chromium firefox-esr poppler-utils ghostscript mupdf-tools)

case $profile in
  window) packages=("${window[@]}") ;;
  package) packages=("${window[@]}" "${package[@]}") ;;
  suite) packages=("${window[@]}" "${package[@]}" "${suite[@]}") ;;
  test)
    packages=("${window[@]}" "${package[@]}" "${suite[@]}" "${test[@]}")
    # npm for the web edition's tests, unless the installed node brings its own.
    command -v npm > /dev/null || packages+=(npm)
    ;;
  *)
    echo "install-deps: no profile '$profile' (window, package, suite or test)" >&2
    exit 2
    ;;
esac
if [ "${NOMOGRAM_WITH_DISPLAY:-0}" = 1 ]; then
  packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ "$list_only" = 1 ]; then
  [ "${#missing[@]}" = 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  # The test command's hundreds of packages install a third faster without dpkg's sync after
  # every file; should the machine lose power midway, `apt-get install --reinstall` mends them.
  # The window's and the package's profiles, which run on users' machines, keep the sync.
  unsafe_io=()
  case $profile in suite | test) unsafe_io=(-o Dpkg::Options::=--force-unsafe-io) ;; esac
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${unsafe_io[@]}" "${missing[@]}"
fi
