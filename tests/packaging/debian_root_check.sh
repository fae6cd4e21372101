#!/usr/bin/env bash
# Runs inside a fresh Debian 12 root (tests/packaging/check.sh puts it
# there): lints the two packages, installs them with apt as a user would,
# builds the README's C host and the CMake example against the installed
# files alone and runs both on an Xvfb (debian_root_hosts.sh), and removes
# the packages again, which must leave none of their files behind.
#   debian_root_check.sh DIR   (DIR holds the .debs, examples/, scripts/
#   with with-xvfb, and the two other scripts of this folder)
set -euo pipefail
dir="$1"
cd "$dir"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null

echo "== lintian -EvIL +pedantic"
apt-get install -y -q lintian >/dev/null
lintian -EvIL +pedantic --fail-on error ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb 2>&1 |
  { grep -v -e '^N: ' -e 'running with root privileges' || true; } | tee lintian.out
# Every tag it reports is one that lintian-kept.txt keeps, with its reason.
unkept="$(sed -n 's/^[EWIPXC]: \([^:]*\): \([^ ]*\).*/\1: \2/p' lintian.out | sort -u |
  grep -vxF -f <(grep -v -e '^#' -e '^$' lintian-kept.txt) || true)"
if [ -n "$unkept" ]; then
  echo "lintian reports what lintian-kept.txt does not keep:"
  echo "$unkept"
  exit 1
fi

echo "== apt-get install ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb"
apt-get install -y -q ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb >/dev/null
dpkg -L libvornviewer1 libvornviewer-dev | sort -u >installed.list
# Each package is Multi-Arch: same, refreshes the loader's cache by its
# trigger alone, and states the size its files take as dpkg counts it: each
# file (or link) in whole KiB, anything else one KiB.
for package in libvornviewer1 libvornviewer-dev; do
  stated="$(dpkg-query -W -f='${Installed-Size} ${Multi-Arch}' "$package")"
  counted="$(dpkg -L "$package" | while read -r path; do
    if [ -L "$path" ] || [ -f "$path" ]; then stat -c '%s' "$path"; else echo dir; fi
  done | awk '$1 == "dir" { total += 1; next } { total += int(($1 + 1023) / 1024) } END { print total }')"
  [ "$stated" = "$counted same" ] ||
    { echo "$package: Installed-Size and Multi-Arch are \"$stated\", its files take $counted KiB"; exit 1; }
  for script in postinst postrm; do
    if [ -e "/var/lib/dpkg/info/$package:amd64.$script" ] || [ -e "/var/lib/dpkg/info/$package.$script" ]; then
      echo "$package has a $script script (the ldconfig trigger is all it needs)"
      exit 1
    fi
  done
done
# The tools a host author has; none of them brings the library's own
# run-time dependencies, which the packages must have pulled in.
apt-get install -y -q --no-install-recommends gcc g++ cmake make pkg-config xvfb xauth \
  libx11-dev >/dev/null

# The project's own private display (scripts/with-xvfb): Xvfb picks a free
# display itself. The root shares the machine's network namespace and with
# it the abstract X11 sockets, so a fixed display number can belong to
# another X server of the machine, which the hosts would then reach and
# lose when it stops.
bash scripts/with-xvfb bash debian_root_hosts.sh "$dir"

echo "== dpkg -r libvornviewer-dev libvornviewer1"
dpkg -r libvornviewer-dev libvornviewer1 >/dev/null
left=0
while read -r path; do
  # The root folder, which dpkg-deb lists as "/." in every package.
  [ "$path" = "/." ] && continue
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder another package still owns (/usr/include, ...) stays.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then
    continue
  fi
  echo "left behind: $path"
  left=1
done <installed.list
[ "$left" -eq 0 ]
echo "the Debian packages install, serve both hosts and remove cleanly"
