#!/usr/bin/env bash
# The fuzz targets of fuzz/ (fuzz/README.md): builds them with clang in a build folder of their own, writes
# their seed corpora and runs each target for SECONDS (default 5) over its corpus, ZT_FUZZ_PARALLEL (default
# 1) at a time. Further arguments name the targets to run (default: all). Each run adds what it finds new
# to <build>/fuzz/corpus/<target>, so long runs go on where the last one stopped; a finding is written to
# <build>/fuzz/findings/ and fails the script. ZT_FUZZ_FLAGS adds libFuzzer options (-fork=2 ...).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zt_ensure_packages
seconds=${1:-5}
shift || true
build_dir=${ZT_FUZZ_BUILD_DIR:-build-fuzz}
parallel=${ZT_FUZZ_PARALLEL:-1}
read -r -a flags <<<"${ZT_FUZZ_FLAGS:-}"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZT_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" -j "${ZT_FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

fuzz_dir=$build_dir/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets <"$fuzz_dir/targets.txt"
fi
rm -rf "$fuzz_dir/seeds"
"$fuzz_dir/make_fuzz_seeds" "$fuzz_dir/seeds"
mkdir -p "$fuzz_dir/findings" "$fuzz_dir/logs"

run_target() {
  local target=$1
  local options=(-max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1
    -artifact_prefix="$fuzz_dir/findings/$target-")
  [ -f "fuzz/dict/$target.dict" ] && options+=(-dict="fuzz/dict/$target.dict")
  mkdir -p "$fuzz_dir/corpus/$target"
  "$fuzz_dir/$target" "${options[@]}" "${flags[@]}" "$fuzz_dir/corpus/$target" "$fuzz_dir/seeds/$target" \
    >"$fuzz_dir/logs/$target.log" 2>&1
}

# One line per target: executions, seconds, coverage (edges and features), corpus.
report() {
  local target=$1 status=$2 log=$fuzz_dir/logs/$1.log
  local runs time done_line
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  done_line=$(grep -a -E '^#[0-9]+' "$log" | tail -1 | sed 's/^#[0-9]*[[:space:]]*[A-Z]*[[:space:]]*//')
  if [ "$status" -eq 0 ]; then
    printf '%-20s %10s runs in %4ss  %s\n' "$target" "${runs:-?}" "${time:-?}" "$done_line"
  else
    printf '%-20s FINDING (exit %s), see %s:\n' "$target" "$status" "$log"
    grep -a -E 'finding:|  at:|ERROR:|SUMMARY:|Test unit written' "$log" | head -8 | sed 's/^/    /'
  fi
}

failed=0
for ((first = 0; first < ${#targets[@]}; first += parallel)); do
  batch=("${targets[@]:first:parallel}")
  pids=()
  for target in "${batch[@]}"; do
    run_target "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    status=0
    wait "${pids[$i]}" || status=$?
    report "${batch[$i]}" "$status"
    [ "$status" -eq 0 ] || failed=1
  done
done
exit "$failed"
