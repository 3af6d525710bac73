#!/usr/bin/env bash
# Runs every reader's fuzzer for SECONDS seconds, JOBS fuzzers at a time, each from the seeds
# fuzz_seeds writes and the corpus earlier runs kept (BUILD/fuzz-corpus/<fuzzer>, which it
# grows). An input that breaks a fuzzer is kept as BUILD/fuzz-found/<fuzzer>-crash-...; with
# KEEP_GOING=1 a fuzzer goes on past what it finds (libFuzzer's fork mode), to find more in
# one run. A dictionary beside this script (<fuzzer>.dict) gives a fuzzer its format's words.
# The last line names the fuzzers that found something; the status is theirs.
# Usage: run-fuzzers.sh BUILD SECONDS [JOBS [KEEP_GOING]]
set -uo pipefail
build=$1 seconds=$2 jobs=${3:-1} keep_going=${4:-0}
bin=$build/tests/fuzz/files
dicts=$(dirname "$0")
seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$bin/fuzz_seeds" "$seeds" || exit 1
mkdir -p "$build/fuzz-found" "$build/fuzz-logs"

run_one() {
    local name=$1
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$build/fuzz-found/$name-")
    if [[ -f $dicts/$name.dict ]]; then
        options+=(-dict="$dicts/$name.dict")
    fi
    if [[ $keep_going == 1 ]]; then
        options+=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    mkdir -p "$build/fuzz-corpus/$name"
    # What earlier runs found is read as a corpus too: its neighbours are where faults live.
    local found=()
    [[ -d $dicts/regressions/$name ]] && found=("$dicts/regressions/$name")
    "$bin/fuzz_$name" "${options[@]}" "$build/fuzz-corpus/$name" "$seeds/$name" "${found[@]}" \
        >"$build/fuzz-logs/$name.log" 2>&1
    echo $? >"$build/fuzz-logs/$name.rc"
}
export -f run_one
export build bin dicts seeds seconds keep_going

names=$(ls "$seeds")
printf '%s\n' $names | xargs -P "$jobs" -n 1 bash -c 'run_one "$0"'

broken=()
for name in $names; do
    # The final statistics, or in fork mode the last progress line's count.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-logs/$name.log" | tail -1)
    [[ -n $runs ]] || runs=$(sed -n 's/^#\([0-9]*\):* .*/\1/p' "$build/fuzz-logs/$name.log" | tail -1)
    found=$(ls "$build/fuzz-found" | grep -c "^$name-" || true)
    echo "fuzz-files: $name: ${runs:-?} inputs in ${seconds} s, $found found"
    if [[ $(cat "$build/fuzz-logs/$name.rc") != 0 || $found != 0 ]]; then
        broken+=("$name")
        grep -E '^fuzz: |runtime error|ERROR: ' "$build/fuzz-logs/$name.log" | sort | uniq -c | head -20
    fi
done
echo "fuzz-files: ${#broken[@]} of $(echo $names | wc -w) fuzzers found something${broken:+: ${broken[*]}}"
((${#broken[@]} == 0))
