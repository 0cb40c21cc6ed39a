need_packages "${lint_packages[@]}" "${test_packages[@]}"
build x86-test vexo_resources

if (($#)); then
    mapfile -t files < <(realpath -e "$@")
else
    mapfile -t files < <(find "$root"/{src,tests,bench,tools} -name '*.cpp' -o -name '*.h')
fi

say "Checking the layout of ${#files[@]} files"
clang-format --dry-run -Werror "${files[@]}" || fail "./dev format mends these"

say "Running clang-tidy"
/usr/bin/python3 -B "$scripts/tidy.py" "$root/build/x86-test" "$cache/tidy" "$jobs" "${files[@]}"
