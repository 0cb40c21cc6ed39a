wanted=${1:-*} figure=
# A script with several figures, like download.py, is told which one is meant.
[[ $wanted != *-* || ! -e $root/bench/${wanted%%-*}.py ]] || figure=$wanted wanted=${wanted%%-*}
mapfile -t names < <(find "$root/bench" -maxdepth 1 \( -name "${wanted//-/_}.cpp" -o -name "${wanted//-/_}.py" \) \
    -printf '%f\n' | sed 's/\..*//' | sort -u)
((${#names[@]})) || fail "there is no benchmark $wanted"

need_packages "${build_packages[@]}" "${run_packages[@]}" "${bench_packages[@]}"
need_wine

# The 64-bit twin runs at the processor's own speed everywhere, so its timings are the honest ones.
programs=()
for name in "${names[@]}"; do
    [[ ! -e $root/bench/$name.cpp ]] || programs+=("bench_$name")
    ! grep -qs '^from driver' "$root/bench/$name.py" || drives_installer=1
done
((${#programs[@]} == 0)) || build x64 "${programs[@]}"
if [[ -v drives_installer ]]; then
    need_packages "${test_packages[@]}"
    build x86 VexoInstaller
    build x64 VexoInstaller
    build x86-test Probe
fi

export VEXO_BUILD=$root/build/x64
for name in "${names[@]}"; do
    if [[ -e $root/bench/$name.py ]]; then
        "$scripts/sandbox" --server /usr/bin/python3 -B "$root/bench/$name.py" ${figure:+"$figure"}
    else
        "$scripts/sandbox" wine "$VEXO_BUILD/bench/bench_$name.exe"
    fi | tr -d '\r'
done
