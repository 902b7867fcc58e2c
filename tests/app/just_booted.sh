#!/bin/sh
# Runs a command with the monotonic clock reading as if the machine had booted two seconds ago
# (in a time namespace of its own), so that nothing timed by it can lean on a clock that has
# been counting for hours. Skipped (77) where no time namespace can be made.
up=$(cut -d. -f1 /proc/uptime)
offset=$((up > 2 ? up - 2 : 0))
if ! unshare --time --monotonic=-$offset --boottime=-$offset true 2>/dev/null; then
  echo "no time namespace can be made here"
  exit 77
fi
exec unshare --time --monotonic=-$offset --boottime=-$offset "$@"
