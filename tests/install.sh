#!/usr/bin/env bash
# usage: install.sh BUILD_DIRECTORY
# Installs into a scratch prefix, checks the desktop entry against it, and starts the program with no display.
set -euxo pipefail

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix"

entry=$prefix/share/applications/mirrowin.desktop
desktop-file-validate "$entry"
for size in 16 32; do
    grep -q "^\"$size $size " "$prefix/share/icons/hicolor/${size}x$size/apps/$(sed -n 's/^Icon=//p' "$entry").xpm"
done

status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    "$prefix/bin/$(sed -n 's/^Exec=//p' "$entry")" 2>&1) || status=$?
[[ $status == 1 && $message == *"cannot connect to a display"* ]]
