#!/usr/bin/env bash
# Builds Vornel1 (installing what it needs) and runs the whole test suite twice: on the normal
# build, then on a build with AddressSanitizer and UndefinedBehaviorSanitizer, which catch
# memory errors and undefined behaviour the results alone would not show. Fails on any failure.
#   --quick   the normal build only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
ctest --preset default --parallel "$(nproc)"
if [ "${1:-}" = "--quick" ]; then exit 0; fi

echo "--- The same tests under the sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)"
