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

# The formats a section of the help lists ("Formats" or "Table formats"), one a line.
help_formats() {
    "$1" --help | awk -v section="$2:" '$0 == section { listed = 1; next }
        listed && /^  [a-z]/ { print $1; next } listed && !/^ / { exit }'
}

# The extensions of the files of render's (1) or table's (2) formats, as the help of --format
# lists them, one a line, without the dot.
help_extensions() {
    "$1" --help | tr -s ' \n' ' ' | grep -o 'extension of FILE ([^)]*)' | sed -n "$2p" |
        grep -o '\.[a-z]*' | tr -d '.'
}
