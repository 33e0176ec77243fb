#!/usr/bin/env bash
# The package's control fields and the files it installs.
# Usage: package_fields_test.sh PACKAGE_FOLDER PROGRAM
set -uo pipefail
out=$1 program=$2
package=$(echo "$out"/nomogram_*.deb)
failures=0
fail() {
    echo "$1"
    failures=1
}
field() {
    dpkg-deb -f "$package" "$1"
}

version=$("$program" --version | awk '{ print $2 }')
[ "$(field Version)" = "$version" ] ||
    fail "Version $(field Version), but nomogram --version says $version"
[ "$(field Package)" = nomogram ] || fail "Package $(field Package)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer \"$(field Maintainer)\""
description=$(field Description)
[ "$(wc -l <<< "$description")" -gt 3 ] || fail "no long description: $description"

# Worked out from the libraries the program and its module link, plus what they load at run time.
depends=$(field Depends)
depended=$(sed -E 's/ \([^)]*\)//g; s/, /\n/g' <<< "$depends")
for needed in libc6 libstdc++6 libfreetype6 libpng16-16 libqt6core6 libqt6gui6 libqt6widgets6 \
    libqt6printsupport6 fonts-dejavu-core; do
    grep -qxF "$needed" <<< "$depended" || fail "Depends lacks $needed: $depends"
done

root=$out/root
for file in usr/bin/nomogram usr/lib/nomogram/nomogram-gui.so \
    usr/share/applications/org.example.nomogram.desktop \
    usr/share/metainfo/org.example.nomogram.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.nomogram.svg \
    usr/share/man/man1/nomogram.1.gz usr/share/bash-completion/completions/nomogram \
    usr/share/doc/nomogram/copyright usr/share/doc/nomogram/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.nomogram.png
    [[ $(file -b "$icon" 2> /dev/null) == "PNG image data, $size x $size,"* ]] ||
        fail "no $size x $size PNG icon: $(file -b "$icon" 2>&1)"
done
# The chart font is built into the program, so its licence travels with it.
grep -qx "License: bitstream-vera" "$root/usr/share/doc/nomogram/copyright" ||
    fail "the copyright file lacks the licence of the built-in chart font"
zcat "$root/usr/share/doc/nomogram/changelog.gz" | head -n 1 | grep -qF "nomogram ($version)" ||
    fail "the changelog's last entry is not version $version"
exit $failures
