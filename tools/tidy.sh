#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of src/ and tools/. JOBS limits the processes.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/prepare.sh"

# Older versions also walk the libraries' headers, which takes five times as long.
install_missing_packages clang-22 clang-tidy-22
cd "$root"
jobs=${JOBS:-$(nproc)}
cmake --preset tidy --log-level=WARNING >/dev/null
ninja -C build-tidy -t targets all | sed -n 's/^\(.*\.pch\): .*/\1/p' | xargs ninja -C build-tidy -j "$jobs" --quiet

[ $# -gt 0 ] || set -- $(find src tools -name '*.cpp' | sort)
printf '%s\n' "$@" | xargs -P "$jobs" -n 4 clang-tidy-22 -p build-tidy --quiet
echo "clang-tidy found nothing in $# files"
