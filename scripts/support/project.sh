# shellcheck shell=bash disable=SC2034
# What the project needs and how it is built. Sourcing this file moves to the project's root.

cd -- "$(dirname -- "${BASH_SOURCE[0]}")/../.." || exit

# By their names in Debian 12.
play_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation
    libxcb1-dev)
desktop_packages=(xvfb metacity xdotool x11-utils)
test_packages=("${play_packages[@]}" "${desktop_packages[@]}" libgtest-dev)
lint_packages=("${test_packages[@]}" clang-format clang-tidy shellcheck)

# What to tell the user if the build fails on a system whose packages could not be checked.
advice=

# need PACKAGE...: installs those that are missing. With none missing it runs neither apt nor sudo.
need() {
    if ! command -v apt-get >/dev/null; then
        advice="There is no apt here. Install your system's equivalents of: $*"
        return
    fi

    local package missing=() as_root=()
    for package; do
        if ! dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed \
            >/dev/null; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" ||
        fail "Could not install these packages: ${missing[*]}"
}

# configure PRESET: prepares build/PRESET, and again if the presets change or the project is moved.
configure() {
    local finished=build/$1/cmake_install.cmake
    if [[ $finished -nt CMakePresets.json ]] &&
        grep -qxF "# Install script for directory: $PWD" "$finished"; then
        return
    fi
    cmake --preset "$1" --fresh --log-level=WARNING || fail "The build could not be configured."
    touch "$finished"
}

# build PRESET [OPTION...]: brings build/PRESET up to date.
build() {
    configure "$1"
    cmake --build --preset "$@" --parallel "$(nproc)" || fail "The build failed."
}

fail() {
    printf '%s\n' "$1" ${advice:+"$advice"} >&2
    exit 1
}
