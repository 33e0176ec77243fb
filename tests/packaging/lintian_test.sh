#!/usr/bin/env bash
# lintian finds no error and no warning in the package, but the one kept: CPack calls ldconfig
# in the maintainer scripts for any library below /usr/lib, the window module included, though
# ldconfig never looks at the program's private folder.
# Usage: lintian_test.sh PACKAGE_FOLDER
set -euo pipefail
lintian --fail-on error,warning --suppress-tags maintscript-calls-ldconfig "$1"/nomogram_*.deb \
    2> >(grep -v 'running with root privileges' >&2)
