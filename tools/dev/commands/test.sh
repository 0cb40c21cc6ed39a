label=${1:-} pattern=${2:-}
[[ -z $label || -d $root/tests/$label && $label != support ]] || fail "there are no tests labelled $label"
[[ $label != e2e && $label != tools ]] || archs=(x86)

need_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}"
need_wine
for arch in "${archs[@]}"; do
    build "$arch-test" ${label:+"${label}_tests"}
done
[[ -n $label && $label != e2e ]] || build x86 VexoInstaller

# One CTest run over both builds gives one summary.
printf 'subdirs(%s-test)\n' "${archs[@]}" >"$root/build/CTestTestfile.cmake"
say "Testing"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure --no-tests=error ${label:+-L "^$label\$"} \
    ${pattern:+-R "$pattern"}
