#!/bin/sh
# Builds the README's C host against an installed library, or against a build
# folder: PKG_CONFIG_PATH=/path/to/build sh build.sh
cd "$(dirname "$0")" && cc host.c $(pkg-config --cflags --libs vornviewer) -o host
