# What ./play and ./check share. Sourced from the top of the checkout.

say() { printf '\033[1m%s\033[0m\n' "$*"; }

# install_packages [USE...]: the plain lines of packages.txt, and those marked with one of the uses.
install_packages() {
    local wanted=() missing=() package use
    read -r -d '' -a wanted < <(
        grep -vE '^#|:' tools/setup/packages.txt
        for use in "$@"; do sed -n "s/^$use://p" tools/setup/packages.txt; done
    ) || true

    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/setup/packages.txt by hand if the build fails." >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    # Many machines have an npm of their own, which Debian's would conflict with.
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    say "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_glyphs() {
    [[ -d content/node_modules/@iconify-json/game-icons ]] && return
    say "Installing the glyphs: @iconify-json/game-icons"
    npm install --prefix content --no-audit --no-fund --no-package-lock --ignore-scripts --loglevel error
}

set_up() {
    install_packages "$@"
    install_glyphs
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building in build/$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"} -- -k 20
}
