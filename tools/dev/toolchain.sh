# Makes the tools and libraries that the build and the tests stand on, and tells where they are.

source "$scripts/packages.sh"

declare -A hosts=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)
read -ra archs <<<"${ARCH:-x64 x86}"
jobs=${JOBS:-$(nproc)}

# A terminal gets one changing line of progress; a log would get a line a file.
ninja_options=(-j "$jobs")
[[ -t 2 ]] || ninja_options+=(--quiet)

# Leaves build/toolchain/ARCH/openssl and .../curl as links into the cache, where CMake looks for them.
need_libraries() {
    local arch=$1 sources openssl curl tls
    need_packages "${build_packages[@]}"
    sources=$(cached sources)
    openssl=$(cached openssl "${hosts[$arch]}" "$sources")
    curl=$(cached curl "${hosts[$arch]}" "$sources" "$openssl")
    tls=$(cached tls "${hosts[$arch]}" "$openssl" "$curl")
    link_into_checkout "$tls" "$arch/openssl"
    link_into_checkout "$curl" "$arch/curl"
}

# Leaves build/toolchain/wine and build/toolchain/prefix, which the sandbox runs on.
need_wine() {
    local wine prefix
    need_packages "${run_packages[@]}"
    wine=$(cached wine "$(dpkg-query -W -f '${Version}' wine64)")
    prefix=$(cached prefix "$wine")
    link_into_checkout "$wine" wine
    link_into_checkout "$prefix/prefix" prefix
}

link_into_checkout() {
    local link=$root/build/toolchain/$2
    [[ $(readlink "$link") != "$1" ]] || return 0
    mkdir -p "${link%/*}"
    ln -sfn "$1" "$link"
}

# build PRESET [TARGET...], with the settings file that $settings names or else the local one.
build() {
    local preset=$1 folder=$root/build/$1 wanted=${settings:-$root/settings/local.ini}
    shift
    need_libraries "${preset%-test}"
    say "Building $preset"
    if [[ ! -e $folder/build.ninja ]] || ! grep -qxF "VEXO_SETTINGS:FILEPATH=$wanted" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING -DVEXO_SETTINGS:FILEPATH="$wanted" >/dev/null
    fi
    ninja -C "$folder" "${ninja_options[@]}" "$@" >&2 || fail "the $preset build failed"
}

# The fuzzers are Linux programs, and so a project of their own.
build_fuzzers() {
    local folder=$root/build/fuzz
    need_packages "${fuzz_packages[@]}"
    say "Building the fuzzers"
    [[ -e $folder/build.ninja ]] ||
        cmake -S "$root/tests/fuzz" -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    ninja -C "$folder" "${ninja_options[@]}" >&2 || fail "the build of the fuzzers failed"
}
