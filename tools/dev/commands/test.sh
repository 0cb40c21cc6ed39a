label=${1:-} pattern=${2:-}
[[ -z $label || -d $root/tests/$label && $label != support ]] || fail "there are no tests labelled $label"
[[ $label != e2e && $label != tools ]] || archs=(x86)
[[ $label != fuzz ]] || archs=()

need_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
need_wine
folders=("${archs[@]/%/-test}")
for arch in "${archs[@]}"; do
    build "$arch-test" ${label:+"${label}_tests"}
done
[[ -n $label && $label != e2e ]] || build x86 VexoInstaller
if [[ -z $label || $label == fuzz ]]; then
    build_fuzzers
    folders+=(fuzz)
fi

# One CTest run over all builds gives one summary.
printf 'subdirs(%s)\n' "${folders[@]}" >"$root/build/CTestTestfile.cmake"
say "Testing"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure --no-tests=error ${label:+-L "^$label\$"} \
    ${pattern:+-R "$pattern"}
