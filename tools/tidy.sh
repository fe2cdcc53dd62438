#!/bin/bash
# Runs the bug-finding checks of .clang-tidy over src/ and tools/ and exits 1 when one of them speaks, or when it
# checked no file. An argument limits the files by a regular expression: tools/tidy.sh src/run/
# TIDY_BUILD names the build folder whose compile database it reads (build if not set).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

if ! command -v run-clang-tidy >/dev/null; then
    echo "tools/tidy.sh needs clang-tidy: apt-get install clang-tidy" >&2
    exit 1
fi
build=${TIDY_BUILD:-build}
if [[ -z ${TIDY_BUILD:-} && ! -f build/build.ninja ]]; then
    cmake --preset default >/dev/null
fi
if [[ ! -f $build/compile_commands.json ]]; then
    echo "clang-tidy checked no file: $build/compile_commands.json is missing." >&2
    exit 1
fi

# The files that clang-tidy is to read, chosen as run-clang-tidy chooses them.
pattern="$PWD/${1:-(src|tools)/}"
files=$(grep -oE '"file": *"[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 | sort -u)
chosen=$(grep -cE -- "$pattern" <<<"$files" || true)
if ((chosen == 0)); then
    if ! grep -q "^$PWD/" <<<"$files"; then
        echo "clang-tidy checked no file: $build/compile_commands.json was made for a checkout in another folder." >&2
        [[ $build != build ]] || echo "Make it here again: rm -rf build && cmake --preset default" >&2
    else
        echo "clang-tidy checked no file: none that $build/compile_commands.json names matches $pattern." >&2
    fi
    exit 1
fi

# The build's precompiled headers are g++'s, which clang cannot read: hand it the plain headers instead.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
commands=$(<"$build/compile_commands.json")
for header in $(grep -o -- '-include [^ ]*cmake_pch\.hxx' <<<"$commands" | sort -u | cut -d' ' -f2); do
    copy="$scratch/$(basename "$(dirname "$header")").hxx"
    cp "$header" "$copy"
    commands=${commands//"$header"/"$copy"}
done
printf '%s\n' "$commands" >"$scratch/compile_commands.json"

output=$(run-clang-tidy -p "$scratch" -j "$(job_count)" -quiet -header-filter="$PWD/(src|tools)/" \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error "$pattern" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g') || true
# clang 14 cannot compile some uses of std::ranges with g++'s library; it says so, and those files go unchecked.
unread=$(grep -cE 'errors? generated' <<<"$output" || true)
((unread == 0)) || echo "clang-tidy could not compile $unread of the $chosen files; they went unchecked." >&2
findings=$(grep -E "^$PWD/.*: (warning|error): .*\[[a-z]+-" <<<"$output" | grep -v '\[clang-diagnostic-' |
    sort -u || true)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings"
    exit 1
fi
if ((unread >= chosen)); then
    echo "clang-tidy checked no file: it could compile none of them." >&2
    exit 1
fi
read=$((chosen - unread))
echo "clang-tidy: nothing found in $read file$( ((read == 1)) || echo s)."
