need_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
need_wine
build x86 VexoInstaller
build x86-test KVR_Setup Probe

if [[ -n ${DISPLAY:-} ]] && xdotool getdisplaygeometry &>/dev/null; then
    "$scripts/sandbox" --server --my-display /usr/bin/python3 -B -m driver.demo watch
else
    say "There is no display, so the demo clicks by itself and saves screenshots"
    rm -rf "$root/build/screenshots/demo"
    "$scripts/sandbox" --server --composed /usr/bin/python3 -B -m driver.demo click
fi
