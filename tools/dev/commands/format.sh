need_packages clang-format
find "$root"/{src,tests,bench,tools} \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 50 -P "$jobs" clang-format -i
