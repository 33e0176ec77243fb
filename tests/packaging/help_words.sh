# Words of `nomogram --help` that the manual page and the completion must keep up with. Sourced by
# their tests; $1 of each function is the program.

# Every option the help lists, one a line.
help_options() {
    "$1" --help | grep -E '^  -' | sed -E 's/^ +//; s/ {2,}.*//' | tr ', ' '\n\n' |
        grep -E '^-' | sort -u
}

# Every chart name the help lists, one a line.
help_charts() {
    "$1" --help | awk '/^Charts/ { listed = 1; next } listed && /^$/ { exit } listed' |
        tr -s ' ' '\n' | grep -v '^$'
}
