#!/bin/bash
# tools/tidy.sh must fail, saying that it checked no file, when its compile database names no source of this tree or
# its argument matches none, and pass only having read something. A stand-in for run-clang-tidy says what a case
# gives it, so clang-tidy itself need not be installed.
set -euo pipefail
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir "$scratch/bin"
printf '#!/bin/sh\nprintf "%%s" "$TIDY_SAYS"\n' >"$scratch/bin/run-clang-tidy"
chmod +x "$scratch/bin/run-clang-tidy"

# database NAME CHECKOUT: a compile database of one file, as a build of CHECKOUT writes it.
database() {
    mkdir "$scratch/$1"
    printf '[{"directory": "%s/build", "command": "c++ -c %s", "file": "%s"}]\n' "$2" "$2/src/app/version.cpp" \
        "$2/src/app/version.cpp" >"$scratch/$1/compile_commands.json"
}
database here "$root"
database elsewhere "/home/someone/yearshot"

finding="$root/src/app/version.cpp:3:1: warning: a fault [bugprone-a-fault]"
failures=0
# database | argument | what run-clang-tidy says | exit status | what tidy.sh must say
while IFS='|' read -r build argument says status expected; do
    set +e
    output=$(TIDY_BUILD="$scratch/$build" TIDY_SAYS="${says//FINDING/$finding}" PATH="$scratch/bin:$PATH" \
        "$root/tools/tidy.sh" ${argument:+"$argument"} 2>&1)
    got=$?
    set -e
    if [[ $got != "$status" || $output != *"$expected"* ]]; then
        printf 'tidy.sh with %s %s: exit %s, expected %s and "%s". It said:\n%s\n\n' "$build" "$argument" "$got" \
            "$status" "$expected" "$output"
        failures=$((failures + 1))
    fi
done <<'CASES'
here|||0|nothing found in 1 file.
elsewhere|||1|checked no file
here|src/no_such_folder/||1|checked no file
here|src/app/||0|nothing found in 1 file.
here||FINDING|1|[bugprone-a-fault]
here||1 error generated.|1|checked no file
CASES
exit $((failures > 0))
