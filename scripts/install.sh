#!/usr/bin/env bash
# Builds the Debian package of nomogram and installs it with apt-get, which brings what it needs:
# afterwards `nomogram` is on the PATH and in the desktop's menu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build.sh build -DNOMOGRAM_TESTS=OFF -DCMAKE_UNITY_BUILD=ON
rm -rf build/package
if ! (cd build && cpack -G DEB -B "$PWD/package" > package.log 2>&1); then
    cat build/package.log >&2
    exit 1
fi
package=$(echo "$PWD"/build/package/nomogram_*.deb)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --reinstall "$package"
echo "Installed $(basename "$package"): run nomogram, or find Nomogram in the menu."
