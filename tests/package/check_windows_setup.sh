#!/usr/bin/env bash
# The Windows packages as a user meets them, under Wine in a prefix of their own: the setup
# installs silently for the current user, the installed programs give the Linux build's answers
# and version, the window comes up, the uninstaller leaves nothing behind but the user's own data
# folder; the portable zip holds the same files and runs from wherever it is unpacked.
#
#   check_windows_setup.sh BUILD_DIR VERSION WINE WORK_DIR CAPTURE_OUTPUT [LINUX_ORVELOCALC]
#
# CAPTURE_OUTPUT is capture_output.exe of the same build (see capture_output.cpp).
#
# Without LINUX_ORVELOCALC everything else is checked, then the test reports itself skipped
# (exit 77), as the comparison with Linux did not run.
set -eEuo pipefail

build=$(cd "$1" && pwd) version=$2 wine=$3 work=$4 capture=$5
host_calc=${6:-}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# A step that fails without its own message still says where it stopped.
trap 'echo "FAIL: line $LINENO ended with status $?: $BASH_COMMAND" >&2' ERR

for tool in wrestool strings; do
    command -v "$tool" >/dev/null || fail "$tool is missing (Debian: icoutils, binutils)"
done

cmake --build "$build" --target windows_package
setup=$build/Orvelo-$version-setup.exe
zip=$build/Orvelo-$version-windows-x64.zip
[ -f "$setup" ] || fail "no $setup"
[ -f "$zip" ] || fail "no $zip"

# The setup carries the version too, and both packages the repository's licence text.
setup_version=$(wrestool -x --raw --type=16 "$setup" | strings -el | grep -x -A1 ProductVersion |
    tail -n 1)
[ "$setup_version" = "$version" ] || fail "the setup's version information says '$setup_version'"
licence=$(cd "$(dirname "$0")/../.." && pwd)/LICENSE

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko prompts while the prefix is made, and no display: nothing here needs one.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# The same language and decimal point on both sides of the comparison.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# The prefix is large; once everything passed, it goes.
remove_prefix() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    rm -rf "$work/prefix" || true
}

win() { "$wine" "$@"; }
# A Windows path of the prefix as a Linux path.
unix_path() { win winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_path() { win winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# A Windows environment variable as the prefix sets it.
win_env() { win cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
registry_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelo'
settings_key='HKCU\Software\Orvelo'
registry_value() { # name: prints the value's data
    win reg query "$registry_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

echo "== Installing $setup silently"
prefix_log=$work/prefix.log
make_prefix() {
    win wineboot -i >"$prefix_log" 2>&1 || return
    # Qt's messages go to stderr, not to the debugger, even without a console. Wine passes no
    # QT_* variable from here, so it is set in the prefix.
    win reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >>"$prefix_log" 2>&1 ||
        return
    "$wineserver" -w
}
# Making a fresh prefix is Wine's own start-up, not the packages': on a machine it once failed
# without a word, so a failure is said and the prefix made once more from nothing.
if ! make_prefix; then
    echo "the Wine prefix could not be made, so once more: $(tail -n 5 "$prefix_log")"
    remove_prefix
    make_prefix || fail "no Wine prefix could be made: $(cat "$prefix_log")"
fi
win "$setup" /S || fail "the setup ended with status $?"
"$wineserver" -w
local_appdata=$(win_env LOCALAPPDATA)
start_menu=$(win_env APPDATA)'\Microsoft\Windows\Start Menu\Programs'
install_dir=$(unix_path "$local_appdata\\Programs\\Orvelo")
shortcut=$(unix_path "$start_menu\\Orvelo.lnk")
[ -d "$install_dir" ] || fail "nothing installed in $local_appdata\\Programs\\Orvelo"
[ -f "$shortcut" ] || fail "no Start-menu entry at $start_menu\\Orvelo.lnk"
for file in orvelo.exe orvelocalc.exe uninstall.exe LICENSE.txt THIRD-PARTY.txt; do
    [ -f "$install_dir/$file" ] || fail "$file was not installed"
done
tr -d '\r' <"$install_dir/LICENSE.txt" | cmp -s - "$licence" ||
    fail "the installed LICENSE.txt is not the repository's LICENSE"
[ "$(registry_value DisplayName)" = Orvelo ] || fail "no Add/Remove Programs entry named Orvelo"
[ "$(registry_value DisplayVersion)" = "$version" ] ||
    fail "Add/Remove Programs shows version '$(registry_value DisplayVersion)', not $version"
[ "$(registry_value UninstallString)" = "\"$local_appdata\\Programs\\Orvelo\\uninstall.exe\"" ] ||
    fail "the uninstall command is '$(registry_value UninstallString)'"

strings -el "$shortcut" | grep -qi 'Programs\\Orvelo\\orvelo\.exe' ||
    fail "the Start-menu entry does not start the installed orvelo.exe"

echo "== The installed programs"
# Explorer shows each program's icon and version from its resources.
for exe in orvelo.exe orvelocalc.exe; do
    wrestool -l "$install_dir/$exe" | grep -q "type=group_icon" || fail "$exe carries no icon"
    resource_version=$(wrestool -x --raw --type=16 "$install_dir/$exe" | strings -el |
        grep -x -A1 ProductVersion | tail -n 1)
    [ "$resource_version" = "$version" ] ||
        fail "$exe's version information says '$resource_version', not $version"
done
calc=$install_dir/orvelocalc.exe
window=$install_dir/orvelo.exe
# Each line: file name, then orvelocalc's arguments.
cases=(
    "so2-30.json so2 30 --json"
    "brix-14.825.json must brix 14.825 --json"
    "version.txt --version"
)
for line in "${cases[@]}"; do
    read -r name args <<<"$line"
    # shellcheck disable=SC2086 # the arguments are words
    win "$calc" $args >"$work/windows-$name" || fail "orvelocalc.exe $args ended with status $?"
done
# The version as text; its bytes are compared with Linux's below.
version_line() { tr -d '\r' <"$1"; }
[ "$(version_line "$work/windows-version.txt")" = "orvelocalc $version" ] ||
    fail "orvelocalc.exe --version printed '$(version_line "$work/windows-version.txt")'"
# capture_output.exe borrows the installed Qt and runtime DLLs.
WINEPATH=$(windows_path "$install_dir") timeout 120 "$wine" "$capture" \
    "$(windows_path "$work/window-version.txt")" "$(windows_path "$window")" --version ||
    fail "orvelo.exe --version ended with status $?"
[ "$(version_line "$work/window-version.txt")" = "orvelo $version" ] ||
    fail "orvelo.exe --version printed '$(version_line "$work/window-version.txt")'"

# An unknown screen is refused only after the whole window has been built, so this message
# shows that every DLL and plugin the window needs was found and loaded. (Its status, 2, is no
# proof: Qt ends with 2 as well when it finds no platform plugin.)
window_built() { # folder of orvelo.exe
    local status=0
    timeout 120 "$wine" "$1/orvelo.exe" -platform offscreen --screen nowhere \
        >/dev/null 2>"$work/window-stderr.txt" || status=$?
    if [ "$status" != 2 ] || ! grep -q "^Unknown screen 'nowhere'" "$work/window-stderr.txt"; then
        fail "orvelo.exe in $1 was not built up (status $status):
$(cat "$work/window-stderr.txt")"
    fi
}
window_built "$install_dir"
# Then the window as a user starts it: it must stay up in its message loop until closed.
"$wine" "$window" -platform offscreen >/dev/null 2>"$work/window-stderr.txt" &
window_pid=$!
sleep 15
kill -0 "$window_pid" 2>/dev/null || {
    wait "$window_pid" && status=0 || status=$?
    fail "the window ended by itself with status $status:
$(cat "$work/window-stderr.txt")"
}
win taskkill /f /im orvelo.exe >/dev/null 2>&1 || true
wait "$window_pid" 2>/dev/null || true

echo "== The portable zip"
mkdir -p "$work/portable"
(cd "$work/portable" && cmake -E tar xf "$zip")
portable=$work/portable/Orvelo-$version
[ -d "$portable" ] || fail "the zip has no folder Orvelo-$version"
installed_list=$( (cd "$install_dir" && find . -type f ! -name uninstall.exe | sort))
portable_list=$( (cd "$portable" && find . -type f | sort))
[ "$installed_list" = "$portable_list" ] ||
    fail "the zip and the installer hold different files:
$(diff <(echo "$installed_list") <(echo "$portable_list"))"
while read -r file; do
    cmp -s "$install_dir/$file" "$portable/$file" || fail "$file differs between zip and setup"
done <<<"$portable_list"
# qwindows is what a desktop loads; offscreen runs here cannot show it missing.
for file in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qsvg.dll \
    iconengines/qsvgicon.dll sqldrivers/qsqlite.dll licenses/LGPL-3.txt; do
    [ -f "$portable/$file" ] || fail "the zip has no $file"
done
# The cellar book needs the SQLite driver beside the program, found with no kit around.
zip_book="Z:${work//\//\\}\\zip-book.orvelo"
win "$portable/orvelocalc.exe" book new "From the zip" --book "$zip_book" >/dev/null ||
    fail "orvelocalc.exe from the zip cannot keep a cellar book"
[ -s "$work/zip-book.orvelo" ] || fail "orvelocalc.exe from the zip wrote no book"
win "$portable/orvelocalc.exe" so2 30 --json >"$work/portable-so2-30.json" ||
    fail "orvelocalc.exe from the zip failed"
cmp "$work/windows-so2-30.json" "$work/portable-so2-30.json" ||
    fail "orvelocalc.exe from the zip answers differently"
window_built "$portable"

echo "== Uninstalling"
# What a user's runs leave: the batch pages' values in the registry, where QSettings keeps them
# for the organisation Orvelo and the program orvelo, and a file of theirs in the data folder.
win reg add "$settings_key\\orvelo\\batchSo2" /v volume /d 23.5 /f >/dev/null 2>&1 ||
    fail "could not store a value under $settings_key"
win reg add "$settings_key\\orvelo\\mustToWine" /v task /t REG_DWORD /d 1 /f >/dev/null 2>&1 ||
    fail "could not store a value under $settings_key"
data_dir=$(unix_path "$(win_env APPDATA)\\Orvelo")
mkdir -p "$data_dir/orvelo"
printf 'the cellar book\n' >"$data_dir/orvelo/cellar-book.orvelo"
win "$install_dir/uninstall.exe" /S || fail "the uninstaller ended with status $?"
# The uninstaller runs on from a copy of itself; wait for it to finish.
"$wineserver" -w
[ ! -e "$install_dir" ] || fail "left behind: $(cd "$install_dir" && find . | head -20)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry was left behind"
if win reg query "$registry_key" >/dev/null 2>&1; then
    fail "the Add/Remove Programs entry was left behind"
fi
if win reg query "$settings_key" >/dev/null 2>&1; then
    fail "the stored values under $settings_key were left behind"
fi
[ "$(cat "$data_dir/orvelo/cellar-book.orvelo" 2>/dev/null)" = "the cellar book" ] ||
    fail "the user's data folder $data_dir was not kept as it was"

echo "== Into a folder of the user's choice, which holds a file of theirs"
chosen='C:\Tools\Orvelo'
chosen_dir=$(unix_path "$chosen")
mkdir -p "$chosen_dir"
echo "my notes" >"$chosen_dir/notes.txt"
win "$setup" /S "/D=$chosen" || fail "the setup into $chosen ended with status $?"
"$wineserver" -w
[ -f "$chosen_dir/orvelo.exe" ] || fail "/D=$chosen did not install there"
[ "$(registry_value InstallLocation)" = "$chosen" ] ||
    fail "Add/Remove Programs places it in '$(registry_value InstallLocation)'"
win "$chosen_dir/uninstall.exe" /S || fail "the uninstaller ended with status $?"
"$wineserver" -w
[ "$(cd "$chosen_dir" && find . ! -name . | sort)" = "./notes.txt" ] ||
    fail "after uninstalling, $chosen holds: $(cd "$chosen_dir" && find . ! -name .)"
if win reg query "$registry_key" >/dev/null 2>&1; then
    fail "the Add/Remove Programs entry was left behind"
fi

echo "== Compared with the Linux build"
if [ -z "$host_calc" ]; then
    echo "SKIPPED: no Linux orvelocalc given (ORVELO_HOST_ORVELOCALC), so the Windows answers" \
        "were not compared with it; everything else passed"
    remove_prefix
    exit 77
fi
[ -x "$host_calc" ] || fail "ORVELO_HOST_ORVELOCALC names '$host_calc', which is not a program"
for line in "${cases[@]}"; do
    read -r name args <<<"$line"
    # shellcheck disable=SC2086
    "$host_calc" $args >"$work/linux-$name" || fail "the Linux orvelocalc $args failed"
    if ! cmp -s "$work/linux-$name" "$work/windows-$name"; then
        if [ "$(cat "$work/linux-$name")" = "$(tr -d '\r' <"$work/windows-$name")" ]; then
            fail "orvelocalc $args: Windows ends its lines with CRLF, Linux with LF"
        fi
        fail "orvelocalc $args differs between Linux and Windows:
$(diff "$work/linux-$name" "$work/windows-$name")"
    fi
done
remove_prefix
echo "Windows and Linux answers are the same, byte for byte"
