#!/usr/bin/env bash
# Fails, naming the files, when clang-format would change any tracked C++ source or header.
# Usage: scripts/check-format.sh [clang-format binary]   (default: clang-format-14, clang-format)
set -euo pipefail

cd "$(dirname "$0")/.."

tool=${1:-}
if [ -z "$tool" ]; then
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null 2>&1; then
            tool=$candidate
            break
        fi
    done
fi
if [ -z "$tool" ] || ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-format: clang-format not found (install clang-format-14)" >&2
    exit 2
fi

unformatted=$(mktemp)
trap 'rm -f "$unformatted"' EXIT

git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' |
    while IFS= read -r -d '' file; do
        if ! "$tool" --style=file --dry-run -Werror "$file" >/dev/null 2>&1; then
            printf '%s\n' "$file" >>"$unformatted"
        fi
    done

if [ -s "$unformatted" ]; then
    echo "check-format: $("$tool" --version | head -n 1) would change these files:" >&2
    cat "$unformatted" >&2
    echo "Run: $tool -i <file> (the style is .clang-format)" >&2
    exit 1
fi
echo "check-format: all tracked C++ files are formatted"
