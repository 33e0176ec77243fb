#!/usr/bin/env bash
# Builds the Debian package from a built tree and unpacks it beside itself, for the tests of the
# package to look into and run from.
# Usage: build_package.sh CPACK BUILD_FOLDER PACKAGE_FOLDER
set -euo pipefail
cpack=$1 build=$2 out=$3
rm -rf "$out"
(cd "$build" && "$cpack" -G DEB -B "$out" > "$out.log" 2>&1) || { cat "$out.log"; exit 1; }
packages=("$out"/nomogram_*.deb)
if [ "${#packages[@]}" -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "cpack made no single package"
    exit 1
fi
dpkg-deb -x "${packages[0]}" "$out/root"
echo "built ${packages[0]}"
