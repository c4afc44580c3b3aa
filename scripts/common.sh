# Sourced by the other scripts: the Debian 12 packages that they need, how to get them, and how to build.

build_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation2)
test_packages=(libgtest-dev libgmock-dev clang-format desktop-file-utils xvfb openbox xdotool xclip x11-utils)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here. Going on, in the hope that the equivalents of these are installed: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" &&
        return
    echo "Could not install what is missing. As root, run: apt-get install ${missing[*]}" >&2
    return 1
}

build() {
    cmake --preset "$1"
    cmake --build --preset "$1" --parallel "$(nproc)"
}
