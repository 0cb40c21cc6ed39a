seconds=${1:-60} wanted=${2:-*}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || fail "$seconds is no number of seconds"
mapfile -t names < <(find "$root/tests/fuzz" -name "${wanted}_fuzzer.cpp" -printf '%f\n' | sed 's/_fuzzer.cpp//' | sort)
((${#names[@]})) || fail "there is no fuzzer $wanted"

# run_fuzzer NAME: prints one line. The corpus stays under build/, so the next run goes on where this one ended.
run_fuzzer() {
    local name=$1 work=$root/build/fuzz/runs/$1 tests=$root/tests/fuzz
    mkdir -p "$work/corpus"
    if "$root/build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=20 -print_final_stats=1 \
        -dict="$tests/dictionaries/$name.dict" -artifact_prefix="$work/" "$work/corpus" "$tests/cases/$name" \
        >"$work/log" 2>&1; then
        echo "$name: nothing found in $(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log") executions"
    else
        echo "$name: FAILED, see $work/log; once it is mended, keep the input in tests/fuzz/cases/$name"
        return 1
    fi
}

build_fuzzers
say "Fuzzing for $seconds seconds each: ${names[*]}"
export -f run_fuzzer
export root seconds
# Faster without the history of each block of memory; running a fuzzer on the one input that failed tells it.
export ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=16
printf '%s\n' "${names[@]}" | xargs -n 1 -P "$jobs" bash -c 'run_fuzzer "$0"' || fail "the fuzzers found something"
