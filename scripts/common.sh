# Shared by ./play and ./check. Expects $root to be the repository.

install_missing_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")

    # Without dpkg there is no telling what is installed, so an existing compiler earns a try.
    if ! command -v dpkg-query >/dev/null && command -v clang++-19 >/dev/null; then return; fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
        echo "This is not Debian 12. Install your system's equivalents of: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" ${1:+--target "$@"}
}
