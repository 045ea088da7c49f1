# What ./play and ./test share. Source it from the project's folder.

# Prints the packages that `play` or `test` needs.
packages_for() {
    if [ "$1" = play ]; then sed '/^# Only/,$d' packages.txt; else cat packages.txt; fi | grep -v -E '^(#|$)'
}

install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs your system's equivalents of:"
        packages_for "$1" | xargs
        return
    fi
    for package in $(packages_for "$1"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    if [ ${#as_root[@]} -gt 0 ] && ! command -v sudo >/dev/null; then
        echo "Packages are missing, and there is no sudo to install them with. Run this as root, then try again:" >&2
        echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET: configures and builds it.
build() {
    export CCACHE_BASEDIR=$PWD TAMSEL_CONTENT_CACHE=${TAMSEL_CONTENT_CACHE:-$PWD/build/content-cache}
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1"
}
