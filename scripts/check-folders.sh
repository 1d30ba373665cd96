#!/bin/bash
# Checks that docs/architecture.md's folder table names every source folder that holds files, and no
# folder that is gone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
listed=$(awk '/^\| folder \|/{on=1; next} on && /^\|---/{next} on && /^\|/{f=$2; gsub(/ /,"",f); print f; next} on{exit}' \
  FS='|' docs/architecture.md | sort -u)
actual=$(find app engine platform game -type f -printf '%h/\n' | sort -u)
missing=$(comm -13 <(echo "$listed") <(echo "$actual"))
gone=$(comm -23 <(echo "$listed") <(echo "$actual"))
status=0
if [ -n "$missing" ]; then
  echo "docs/architecture.md's folder table lacks these folders (add a row each):"; echo "$missing"; status=1
fi
if [ -n "$gone" ]; then
  echo "docs/architecture.md's folder table names folders that hold no files:"; echo "$gone"; status=1
fi
[ $status = 0 ] && echo "folder table matches the tree ($(echo "$actual" | wc -l) folders)"
exit $status
