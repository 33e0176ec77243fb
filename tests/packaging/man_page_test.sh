#!/usr/bin/env bash
# The manual page renders without a warning, carries the program's version, and names every
# option and chart of `nomogram --help`.
# Usage: man_page_test.sh PAGE PROGRAM
set -euo pipefail
page=$1 program=$2
source "$(dirname "$0")/help_words.sh"

export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(man --warnings -E UTF-8 -l "$page" 2>&1 > /dev/null)
if [ -n "$warnings" ]; then
    echo "man reports: $warnings"
    exit 1
fi
text=$(man -l "$page" 2>/dev/null | col -b)

if [ -z "$(help_options "$program")" ] || [ -z "$(help_charts "$program")" ]; then
    echo "no options or charts found in --help"
    exit 1
fi
failures=0
version=$("$program" --version | awk '{ print $2 }')
header=$(head -n 1 "$page")
if [[ $header != *"\"nomogram $version\""* ]]; then
    echo "the page's header does not carry version $version: $header"
    failures=1
fi
# Every format of both commands, and the extensions that name them.
formats="$(help_formats "$program" Formats) $(help_formats "$program" 'Table formats')"
extensions="$(help_extensions "$program" 1) $(help_extensions "$program" 2)"
if [ "$(wc -w <<< "$formats")" -lt 7 ] || [ "$(wc -w <<< "$extensions")" -lt 7 ]; then
    echo "no formats or extensions found in --help: $formats; $extensions"
    exit 1
fi
for extension in $extensions; do
    if ! grep -qF -e ".$extension" <<< "$text"; then
        echo "the manual page does not mention .$extension"
        failures=1
    fi
done
for word in $(help_options "$program") $(help_charts "$program") $formats; do
    if ! grep -qwF -e "$word" <<< "$text"; then
        echo "the manual page does not mention $word"
        failures=1
    fi
done
exit $failures
