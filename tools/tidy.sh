#!/bin/bash
# Runs the bug-finding checks of .clang-tidy over src/ and tools/ and exits 1 when one of them speaks.
# An argument limits the files by a regular expression: tools/tidy.sh src/run/
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/prepare.sh

if ! command -v run-clang-tidy >/dev/null; then
    echo "tools/tidy.sh needs clang-tidy: apt-get install clang-tidy" >&2
    exit 1
fi
[[ -f build/build.ninja ]] || cmake --preset default >/dev/null

# The build's precompiled headers are g++'s, which clang cannot read: hand it the plain headers instead.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
commands=$(<build/compile_commands.json)
for header in $(grep -o -- '-include [^ ]*cmake_pch\.hxx' <<<"$commands" | sort -u | cut -d' ' -f2); do
    copy="$scratch/$(basename "$(dirname "$header")").hxx"
    cp "$header" "$copy"
    commands=${commands//"$header"/"$copy"}
done
printf '%s\n' "$commands" >"$scratch/compile_commands.json"

output=$(run-clang-tidy -p "$scratch" -j "$(job_count)" -quiet -header-filter="$PWD/(src|tools)/" \
    -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-error "$PWD/${1:-(src|tools)/}" 2>&1 |
    sed 's/\x1b\[[0-9;]*m//g') || true
# clang 14 cannot compile some uses of std::ranges with g++'s library; it says so, and those files go unchecked.
unread=$(grep -cE 'errors? generated' <<<"$output" || true)
((unread == 0)) || echo "clang-tidy could not compile $unread of the files; they went unchecked." >&2
findings=$(grep -E "^$PWD/.*: (warning|error): .*\[[a-z]+-" <<<"$output" | grep -v '\[clang-diagnostic-' |
    sort -u || true)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings"
    exit 1
fi
echo "clang-tidy: nothing found."
