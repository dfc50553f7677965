#!/usr/bin/env bash
# Puts the Qt kit for the Windows build where the `windows` preset looks for it:
# build/windows-kit/qt6.4.2-mingw64. The kit comes from ORVELO_WINDOWS_KIT (an unpacked kit
# folder, or its .tar.xz) if set, else from ../shared/windows/qt6.4.2-mingw64.tar.xz.
#
#   scripts/windows-kit.sh          # prepares the kit; exit 0, or 3 when there is no kit
#
# With no kit it prints one line saying so and how to get one, and exits with status 3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
name=qt6.4.2-mingw64
dest=$here/build/windows-kit
kit=$dest/$name

source=${ORVELO_WINDOWS_KIT:-$here/../shared/windows/$name.tar.xz}
if [ ! -e "$source" ]; then
    echo "No Qt kit for Windows at $source: set ORVELO_WINDOWS_KIT to the kit's folder or" \
        "$name.tar.xz (shared/windows in the project's files; its build-kit.sh makes one)"
    exit 3
fi
source=$(realpath "$source")
mkdir -p "$dest"

if [ -d "$source" ]; then
    # An unpacked kit is used where it is; the kit is relocatable.
    if [ "$(readlink "$kit" 2>/dev/null)" != "$source" ]; then
        rm -rf "$kit"
        ln -s "$source" "$kit"
    fi
    exit 0
fi

# A tarball is unpacked once; the stamp remembers which one, so a changed kit is unpacked again.
stamp=$dest/$name.source
want="$source $(stat -c '%s %Y' "$source")"
if [ -d "$kit" ] && [ ! -L "$kit" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$want" ]; then
    exit 0
fi
if [ -f "$source.sha256" ]; then
    expected=$(cut -d' ' -f1 "$source.sha256")
    actual=$(sha256sum "$source" | cut -d' ' -f1)
    if [ "$expected" != "$actual" ]; then
        echo "windows-kit.sh: $source does not match its .sha256 ($actual)" >&2
        exit 1
    fi
fi
rm -rf "$kit" "$stamp" "$dest/unpack"
mkdir -p "$dest/unpack"
tar -xJf "$source" -C "$dest/unpack"
if [ ! -f "$dest/unpack/$name/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
    echo "windows-kit.sh: $source holds no $name/lib/cmake/Qt6/qt.toolchain.cmake" >&2
    exit 1
fi
mv "$dest/unpack/$name" "$kit"
rm -rf "$dest/unpack"
echo "$want" >"$stamp"
