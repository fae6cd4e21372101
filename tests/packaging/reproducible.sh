#!/usr/bin/env bash
# The release files are reproducible: the committed tree, cloned twice into
# folders of different paths, packed by scripts/package in each, gives the
# same bytes in every file (both .debs, both zips, the tar). Takes two
# package builds (several minutes); not part of scripts/test or CI.
#   tests/packaging/reproducible.sh [KEEP_DIR]
# With KEEP_DIR the two clones and their packages stay there, for
# diffoscope; otherwise they go to a temporary folder removed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ -n "${1:-}" ]; then
  mkdir -p "$1"
  scratch="$(cd "$1" && pwd)"
else
  scratch="$(mktemp -d /var/tmp/vornviewer-reproducible.XXXXXX)"
  trap 'rm -rf "$scratch"' EXIT
fi
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  echo "reproducible.sh: uncommitted changes are not tested: the clones hold the tree as committed"
fi
# Different depths and lengths, so no path can line up by chance.
first="$scratch/a"
second="$scratch/second-clone/of/the/tree"
for clone in "$first" "$second"; do
  rm -rf "$clone"
  mkdir -p "$(dirname "$clone")"
  git clone -q "$root" "$clone"
  echo "== scripts/package in $clone"
  bash "$clone/scripts/package" "$clone/dist" >"$clone.log" 2>&1 ||
    { echo "reproducible.sh: scripts/package failed in $clone:"; tail -20 "$clone.log"; exit 1; }
done

differ=0
count=0
for file in "$first"/dist/*; do
  name="$(basename "$file")"
  count=$((count + 1))
  if cmp -s "$file" "$second/dist/$name"; then
    echo "same     $name"
  else
    echo "DIFFERS  $name ($(cmp "$file" "$second/dist/$name" | head -1))"
    differ=1
  fi
done
[ "$count" -eq 5 ] || { echo "reproducible.sh: $count files in $first/dist, not the five of a release"; exit 1; }
[ "$(ls "$second/dist" | wc -l)" -eq 5 ] || { echo "reproducible.sh: the second run made other files"; exit 1; }
[ "$differ" -eq 0 ] || { echo "reproducible.sh: the two runs differ (diffoscope $first/dist/FILE $second/dist/FILE)"; exit 1; }
echo "every release file is the same from both clones"
