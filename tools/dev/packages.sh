# The Debian packages behind ./dev, grouped by the commands that need them.

build_packages=(
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix cmake ninja-build ccache make perl dpkg-dev python3
    libz-mingw-w64-dev nlohmann-json3-dev
)
run_packages=(
    wine wine64 wine32:i386 xvfb openbox xcompmgr xdotool imagemagick iproute2 util-linux
    fonts-open-sans fonts-dejavu-core fonts-wqy-microhei
    python3-cryptography
)
test_packages=(googletest python3-png)
fuzz_packages=(clang libclang-rt-14-dev llvm-14 cmake ninja-build ccache zlib1g-dev libssl-dev nlohmann-json3-dev)
bench_packages=(nginx-light aria2)
lint_packages=(clang-format clang-tidy)
artwork_packages=(librsvg2-bin imagemagick optipng icoutils)

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "installing packages needs root or sudo"
        sudo "$@"
    fi
}

missing_packages() {
    local package
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || echo "$package"
    done
}

# Installs those of the named packages that are missing.
need_packages() {
    command -v dpkg-query >/dev/null || fail "./dev needs Debian 12"
    local missing log=$cache/packages.log
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    mkdir -p "$cache"
    (
        flock 9
        [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
        as_root dpkg --configure -a # finishes an installation that was interrupted
        as_root apt-get update || true # one unreachable source need not stop us
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    ) >"$log" 2>&1 9>"$cache/packages.lock" || {
        tail -n 20 "$log" >&2
        fail "could not install the packages; the whole log is $log"
    }
}
