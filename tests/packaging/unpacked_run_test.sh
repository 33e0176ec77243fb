#!/usr/bin/env bash
# The program unpacked from the package, run from wherever it lies with an empty environment,
# draws and reads every case as the build folder's program does.
# Usage: unpacked_run_test.sh PACKAGE_FOLDER PROGRAM
set -uo pipefail
unpacked=$(realpath "$1/root/usr/bin/nomogram") built=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs a program in an empty environment inside its own folder of WORK, with OUT as the output
# file name; the folder then holds stdout, stderr, the exit status and the output file.
run_case() {
    local name=$1 program=$2 out=$3
    shift 3
    mkdir "$work/$name"
    (cd "$work/$name" && env -i "$program" "$@" > stdout 2> stderr; echo $? > status)
    if [[ $out == *.pdf ]] && [ -f "$work/$name/$out" ]; then
        # The creation time is the only part of a PDF that changes between runs.
        sed -i '/^\/CreationDate /d' "$work/$name/$out"
    fi
}

# check STATUS OUT ARGUMENTS...: both programs exit with STATUS and write the same.
check() {
    local status=$1 out=$2
    shift 2
    run_case built "$built" "$out" "$@"
    run_case unpacked "$unpacked" "$out" "$@"
    if ! diff -r "$work/built" "$work/unpacked" > "$work/diff"; then
        echo "nomogram $*: the unpacked program differs from the built one:"
        head -n 20 "$work/diff"
        failures=1
    elif [ "$(cat "$work/built/status")" != "$status" ]; then
        echo "nomogram $*: exit status $(cat "$work/built/status"), expected $status"
        cat "$work/built/stderr"
        failures=1
    elif [ -n "$out" ] && [ ! -s "$work/built/$out" ]; then
        echo "nomogram $*: wrote no $out"
        failures=1
    fi
    rm -rf "$work/built" "$work/unpacked" "$work/diff"
}

check 0 "" render hdial
check 0 "" render testType4 --vAngle 150 --format ops
check 0 chart.png render vdecSD -o chart.png
check 1 chart.png render hdial --bValue 0 -o chart.png
check 0 chart.svg render hdial3 --isopleth 40,3 -o chart.svg
check 0 chart.pdf render anaXY --isopleth 40,3 -o chart.pdf
check 0 "" render hdial --format png
check 0 "" read hdial --left 40 --right 3
check 0 "" read mPdial2 --left 10 --right 2
check 1 "" read hdial --left 90 --right 3
check 2 "" render nosuchchart -o chart.png
check 0 "" --version
exit $failures
