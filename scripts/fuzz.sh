#!/usr/bin/env bash
# Fuzzes one reader of outside bytes for a while: scripts/fuzz.sh wire|room|recording [SECONDS] [libFuzzer options]
# It installs clang-16 and its fuzzer runtime where they are missing, builds the entries in build-fuzz, and starts
# from the inputs that our own writers make. What it learns stays in build-fuzz/corpus/ENTRY for the next run, and an
# input that breaks the reader lands in build-fuzz/findings/ENTRY; run the entry on that file alone to see it again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

entries="wire room recording"
entry=${1:-}
if ! grep -qw -- "$entry" <<<"$entries"; then
    echo "usage: scripts/fuzz.sh ${entries// /|} [SECONDS] [libFuzzer options]" >&2
    exit 2
fi
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))

missing=
for package in clang-16 libclang-rt-16-dev; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=" $package"
done
if [ -n "$missing" ]; then
    echo "Installing$missing"
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz --parallel "$(job_count)"

bin=build-fuzz/tests/bin
corpus=build-fuzz/corpus/$entry
findings=build-fuzz/findings/$entry
mkdir -p "$corpus" "$findings"
"$bin/fuzz_corpus" build-fuzz/seeds

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/leaks.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One process; new inputs go into the first folder, and the seeds are only read.
exec nice "$bin/fuzz_$entry" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@" "$corpus" "build-fuzz/seeds/$entry"
