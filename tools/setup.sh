# shellcheck shell=bash
# What ./play and ./check share. They source it from the top of the project.

# install_missing_packages LIST...
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: see to it that the likes of $* are installed." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done < <(grep --no-filename '^[a-z]' "$@")
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE_OPTION...]
configure() {
    CMAKE_GENERATOR=Ninja cmake -S . -B "$1" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "${@:2}"
}
