#!/bin/bash
# The engine and the platform know nothing of the game: no file of src/engine or src/platform includes a header of the
# game's folders, which are all the other folders of src/. An argument names another source folder to check.
set -euo pipefail
src=$(readlink -f "${1:-$(dirname "$(readlink -f "$0")")/../src}")
game=$(find "$src" -mindepth 1 -maxdepth 1 -type d ! -name engine ! -name platform -printf '%f\n' | paste -sd'|')
if [[ ! -d $src/engine || ! -d $src/platform || -z $game ]]; then
    echo "$src has no engine, platform and game folders side by side." >&2
    exit 1
fi
if grep -rnE "^\s*#\s*include\s*[\"<](\.\./)*($game)/" "$src/engine" "$src/platform"; then
    echo "The engine and the platform must not include the game's headers, as above: move what they need down." >&2
    exit 1
fi
