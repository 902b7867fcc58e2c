#!/usr/bin/env bash
# Builds Vornel1 (installing what it needs) and runs the whole test suite twice: on the normal
# build, then on a build with AddressSanitizer and UndefinedBehaviorSanitizer, which catch
# memory errors and undefined behaviour the results alone would not show. Both halves run even
# when the first fails; the command fails on any failure.
#   --quick   the normal build only
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
status=0
ctest --preset default --parallel "$(nproc)" || status=1
if [ "${1:-}" = "--quick" ]; then exit "$status"; fi

echo "--- The same tests under the sanitizers"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" || status=1
if [ "$status" -ne 0 ]; then echo "--- Some tests failed (see above)"; fi
exit "$status"
