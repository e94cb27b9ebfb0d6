#!/bin/sh
# Fails, naming each place, when a C++ source differs from .clang-format.
# make format rewrites them.
set -eu
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    files=$(find app bench engine exceptions platform tests tools window -name '*.cpp' -o -name '*.h')
fi
[ "${1:-}" = "--fix" ] && exec clang-format-19 -i $files
exec clang-format-19 --dry-run -Werror $files
