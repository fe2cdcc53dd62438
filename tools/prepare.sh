# Shared by ./play and ./test, which source it from the project's folder.

# install_packages [--to-play]: installs what tools/packages.txt lists and is missing. To play, the tools that only the
# tests run, listed last, are left out.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that what tools/packages.txt lists is installed." >&2
        return
    fi
    local package missing=() as_root=() wanted='s/#.*//'
    [[ ${1:-} == --to-play ]] && wanted="/^# Only for .\/test/,\$d; $wanted"
    for package in $(sed "$wanted" tools/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            printf 'Some packages are missing, and installing them needs root or sudo. Run this as root, then try again:\n'
            printf '  apt-get update && %s\n' "${install[*]}"
            exit 1
        fi >&2
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update || true # the lists at hand may still do
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"; then
        printf 'Could not install the packages. Run this as root, then try again:\n  apt-get update && %s\n' \
            "${install[*]}" >&2
        exit 1
    fi
}

# One job for each core, but no more than memory allows: a compiler can take most of a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET FOLDER TARGET
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build "$2" --parallel "$(job_count)" --target "$3"
}
