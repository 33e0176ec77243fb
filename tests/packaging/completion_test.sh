#!/usr/bin/env bash
# Calls the bash completion of nomogram as bash does at a Tab, for a table of command lines, and
# checks that it offers every option and chart of `nomogram --help`.
# Usage: completion_test.sh COMPLETION PROGRAM
set -uo pipefail
export LC_ALL=C
completion=$(realpath "$1") program=$(realpath "$2")
source "$(dirname "$0")/help_words.sh"
source /usr/share/bash-completion/bash_completion
source "$completion"

# What the completion offers at the end of LINE, sorted, on one line.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    # Bash splits the line at blanks and around "=" before calling the function.
    read -ra COMP_WORDS <<< "${line//=/ = }"
    [[ $line == *[\ =] ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _nomogram nomogram "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2> /dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort | joined
}

joined() {
    paste -s -d ' '
}

failures=0
expect() {
    local line=$1 expected=$2 actual
    actual=$(offered "$line")
    if [ "$actual" != "$expected" ]; then
        echo "\"$line<Tab>\" offers \"$actual\", expected \"$expected\""
        failures=1
    fi
}

all_charts=$(help_charts "$program" | sort | joined)
render_options="--bValue --every --fan-left --fan-right --format --help --isopleth --mRvalue"
render_options+=" --output --vAngle --yDisp -h -o"
read_options="--bValue --help --left --mRvalue --right --vAngle --yDisp -h"
table_options="--bValue --every --format --help --left --mRvalue --output --right --vAngle"
table_options+=" --yDisp -h -o"
dial_options="--declination --every --facing --format --help --latitude --output --paper --place"
dial_options+=" --size -h -o"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && mkdir charts && touch hdial.pdf hdial.png hdial.csv notes.txt


expect "nomogram " "--help --version -h dial read render table"
expect "nomogram re" "read render"
expect "nomogram table " "$all_charts"
expect "nomogram table hdial -" "$table_options"
expect "nomogram table hdial --format " "csv json text"
expect "nomogram table hdial --left 40 -o " "charts hdial.csv notes.txt"
expect "nomogram render hdial --fan-left " ""
expect "nomogram table --every hd" "hdial hdial3"
expect "nomogram --v" "--version"
expect "nomogram render " "$all_charts"
expect "nomogram read " "$all_charts"
expect "nomogram render hd" "hdial hdial3"
expect "nomogram render test" "testType1 testType2 testType3 testType4"
expect "nomogram render hdial " ""
expect "nomogram render hdial -" "$render_options"
expect "nomogram read hdial -" "$read_options"
expect "nomogram read hdial --l" "--left"
expect "nomogram render --bValue 200 " "$all_charts"
expect "nomogram render --bValue=200 v" "vdecDL vdecSD vdecSH vdial"
expect "nomogram read --left 40 --right 3 mp" ""
expect "nomogram read --left 40 --right 3 mP" "mPdial mPdial2"
expect "nomogram render hdial --bValue " ""
expect "nomogram read hdial --left " ""
expect "nomogram render hdial --format " "ops pdf png svg"
expect "nomogram render hdial --format=p" "pdf png"
expect "nomogram render hdial -o " "charts hdial.pdf hdial.png"
expect "nomogram render hdial --output hdial.p" "hdial.pdf hdial.png"
expect "nomogram frobnicate " ""
expect "nomogram dial " "analemmatic declining horizontal meridian polar vertical"
expect "nomogram dial --latitude 40 " "analemmatic declining horizontal meridian polar vertical"
expect "nomogram dial horizontal -" "$dial_options"
expect "nomogram dial horizontal --latitude " ""
expect "nomogram dial meridian --facing " "east west"
expect "nomogram dial horizontal --paper " "a4 letter"
expect "nomogram dial horizontal --every " "10 15 20 30 60"
expect "nomogram dial horizontal --format " "pdf svg"
expect "nomogram dial horizontal -o " "charts hdial.pdf"
expect "nomogram dial horizontal " ""

# --format offers the formats of the help, and -o the files their extensions name, for each
# command.
chart_formats=$(help_formats "$program" Formats | sort | joined)
table_formats=$(help_formats "$program" 'Table formats' | sort | joined)
expect "nomogram render hdial --format " "$chart_formats"
expect "nomogram table hdial --format " "$table_formats"
mkdir every && (
    cd every || exit 1
    touch other.dat
    for extension in $(help_extensions "$program" 1) $(help_extensions "$program" 2); do
        touch "chart.$extension"
    done
    expect "nomogram render hdial -o " \
        "$(help_extensions "$program" 1 | sed 's/^/chart./' | sort | joined)"
    expect "nomogram table hdial --left 40 -o " \
        "$(help_extensions "$program" 2 | sed 's/^/chart./' | sort | joined)"
    exit $failures
) || failures=1

# Every option of the help is offered by some command.
everything=" $(offered "nomogram -") $(offered "nomogram render hdial -")"
everything+=" $(offered "nomogram read hdial -") $(offered "nomogram table hdial -")"
everything+=" $(offered "nomogram dial horizontal -") "
for option in $(help_options "$program"); do
    if [[ $everything != *" $option "* ]]; then
        echo "the completion never offers $option"
        failures=1
    fi
done
exit $failures
