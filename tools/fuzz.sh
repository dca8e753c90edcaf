#!/usr/bin/env bash
# Runs one fuzzer for a number of minutes: tools/fuzz.sh NAME MINUTES, NAME one of script,
# commandline, preferences, pixelmap, worksheet. Builds the "fuzz" preset first (clang 14,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer). It starts from the seeds in
# fuzz/corpus/NAME and keeps what it finds new in build/fuzz/corpus/NAME; an input that crashes,
# hangs or leaks is written to build/fuzz/findings/NAME/ and the run ends with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."

names="script commandline preferences pixelmap worksheet"
usage() {
  echo "usage: tools/fuzz.sh NAME MINUTES   (NAME: ${names// /, })" >&2
  exit 2
}
[ $# -eq 2 ] || usage
name=$1
minutes=$2
case " $names " in *" $name "*) ;; *) usage ;; esac
[[ $minutes =~ ^[1-9][0-9]*$ ]] || usage

if ! command -v clang++-14 > /dev/null || ! compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" > /dev/null; then
  echo "The fuzzers need clang 14 with libFuzzer. Install them with:"
  echo "  sudo apt-get install -y clang-14 libclang-rt-14-dev"
  exit 1
fi
tools/deps.sh
mkdir -p build
# Fuzzers started side by side build one after another, never in the same folder at once.
(
  flock 9
  [ -f build/fuzz/build.ninja ] || cmake --preset fuzz > /dev/null
  cmake --build --preset fuzz --target "fuzz_$name"
) 9> build/fuzz.lock

work="build/fuzz/corpus/$name"
findings="build/fuzz/findings/$name/"
mkdir -p "$work" "$findings"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "build/fuzz/fuzz/fuzz_$name" -max_total_time=$((minutes * 60)) -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$findings" -print_final_stats=1 "$work" "fuzz/corpus/$name"
