#!/usr/bin/env bash
# The shared library exports exactly the C interface and carries its SONAME.
set -euo pipefail
library="$1"

expected="ClearAllObjects CloseGLViewPort DeleteObject DrawCylinder DrawDisk DrawFace3 DrawFace4
DrawLineTest DrawMaterial DrawPartialDisk DrawPolyLine DrawPolygon DrawQuadMesh DrawQuadStrip
DrawSphere EndObject GetObjectUsed OpenGLViewport RefreshView SetBackground SetDrawMode
SetStationPoint SetViewAngle SetViewPoint StartObject VornCloseToolbarOne VornDialog
VornGetError VornProcessMessages VornRunMessageLoop VornSetErrorCallback VornToolbarOne
VornDeleteObject VornGetVersion VornSaveFrame"

actual=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | sed 's/@.*//' | sort -u)
wanted=$(printf '%s\n' $expected | sort -u)
if [ "$actual" != "$wanted" ]; then
  echo "exports differ from the C interface (< expected, > actual):"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi
soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = "libvornviewer.so.1" ] || { echo "SONAME is '$soname'"; exit 1; }
echo "$(echo "$wanted" | wc -l) exports, SONAME $soname"
