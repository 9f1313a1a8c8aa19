#!/bin/sh
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/ and runs each for FUZZ_SECONDS (20 by default), printing its
# executions. Arguments name the targets to run; none means all of them.
# Skipped when clang++ is not installed.
set -e
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed, skipped"
    exit 0
fi
seconds=${FUZZ_SECONDS:-20}
launcher=
command -v ccache >/dev/null 2>&1 && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZUMO_FUZZ=ON -DZUMO_TESTS=OFF $launcher >/dev/null
cmake --build build-fuzz -j2 --target fuzz_targets
targets=$*
[ -n "$targets" ] || targets=$(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
failed=0
for target in $targets; do
    # New inputs go to a corpus in the build tree; the seeds in the repository stay as they are.
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus" build-fuzz/findings
    log=build-fuzz/$target.log
    if build-fuzz/tests/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix=build-fuzz/findings/$target- \
        "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target ran $runs inputs in ${seconds}s, nothing found"
    else
        echo "fuzz: $target FOUND A FAULT, see $log and build-fuzz/findings/"
        tail -n 40 "$log"
        failed=1
    fi
done
exit $failed
