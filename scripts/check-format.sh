#!/usr/bin/env bash
# Checks every tracked .cpp and .h file against the repository's .clang-format and lists the files that
# differ from it; exits non-zero when there is any. Outside a git checkout it checks the source folders.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing (scripts/deps.sh lists it)."
  exit 2
fi
files=()
if command -v git >/dev/null && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  shopt -s globstar nullglob
  files=({common,platform,game,options,tools,tests,bench,fuzz}/**/*.{cpp,h})
fi
checked=0
bad=()
for file in "${files[@]}"; do
  # A file deleted but not yet committed is still listed by git.
  [ -f "$file" ] || continue
  checked=$((checked + 1))
  if ! clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    bad+=("$file")
  fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (fix with: clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "Formatting: $checked files follow .clang-format."
