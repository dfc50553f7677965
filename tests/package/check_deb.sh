#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root as `dpkg -x`
# does on a fresh machine, and checks what a user would get from it.
#
#   check_deb.sh BUILD_DIR CPACK VERSION
set -euo pipefail

build=$1
cpack=$2
version=$3

scratch=$(mktemp -d)
# CPack's install step writes its file list into the build tree; leave that as it was.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$scratch/manifest.saved"
fi
cleanup() {
    if [ -e "$scratch/manifest.saved" ]; then
        cp -p "$scratch/manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The package directory is the scratch folder, so the build tree keeps no package behind.
(cd "$build" && "$cpack" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one .deb, found: ${debs[*]}"
fi
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvelo ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)' is not $version"

root=$scratch/root
dpkg -x "$deb" "$root"

app_id=example.brantel.orvelo
for file in usr/bin/orvelo usr/bin/orvelocalc; do
    [ -x "$root/$file" ] || fail "$file is missing or not executable"
done
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
icon=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
for file in "$desktop" "$metainfo" "$icon"; do
    [ -s "$file" ] || fail "${file#"$root"/} is missing or empty"
done

# The menu entry starts the installed program and shows the installed icon.
grep -qx 'Exec=orvelo' "$desktop" || fail "the desktop entry does not run orvelo"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo file"
else
    echo "appstreamcli not installed: metainfo not validated"
fi
grep -q '<svg' "$icon" || fail "the icon is not an SVG picture"

# Every shared library the programs link directly must come from a package the .deb depends
# on, so installing it on a fresh machine brings them all (their own needs come with them).
depends=$(field Depends)
echo "Depends: $depends"
# The package names in Depends, one a line, without versions or alternatives' bars.
depends_names=$(tr ',|' '\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g' -e '/^$/d')
depends_on() { grep -qxF "$1" <<<"$depends_names"; }
for name in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins; do
    depends_on "$name" || fail "Depends does not name $name"
done
owner_of() { # the Debian package that installed a library file
    local path
    path=$(realpath "$1")
    dpkg -S "$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || true
}
for program in orvelo orvelocalc; do
    binary=$root/usr/bin/$program
    resolved=$(ldd "$binary")
    for soname in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        library=$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 }' <<<"$resolved")
        [ -n "$library" ] || fail "$program needs $soname, which is not found"
        package=$(owner_of "$library" | head -n1 | cut -d: -f1)
        [ -n "$package" ] || fail "$program needs $library, which no package owns"
        depends_on "$package" ||
            fail "$program needs $library from $package, which Depends does not name"
    done
done

# The installed programs run from the scratch root.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE
out=$("$root/usr/bin/orvelocalc" --version)
[ "$out" = "orvelocalc $version" ] || fail "orvelocalc --version printed '$out'"
out=$("$root/usr/bin/orvelocalc" so2 30)
# 30 mg/l of SO2 takes 30 × 0.179 g of potassium metabisulphite per 100 l, bringing
# 30 × 0.625 ppm of potassium.
grep -q '5\.37 g' <<<"$out" || fail "orvelocalc so2 30 printed no 5.37 g: $out"
grep -q '18\.75 ppm' <<<"$out" || fail "orvelocalc so2 30 printed no 18.75 ppm: $out"

export QT_QPA_PLATFORM=offscreen
out=$("$root/usr/bin/orvelo" --version)
[ "$out" = "orvelo $version" ] || fail "orvelo --version printed '$out'"
# Still running after a few seconds: the window came up and waits for the user.
status=0
timeout 3 "$root/usr/bin/orvelo" >"$scratch/orvelo.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/orvelo.log" >&2; fail "orvelo ended with status $status"; }
status=0
timeout 3 "$root/usr/bin/orvelo" --screen about >"$scratch/orvelo.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$scratch/orvelo.log" >&2; fail "orvelo --screen about ended with status $status"; }

echo "package $(basename "$deb") installs and runs"
