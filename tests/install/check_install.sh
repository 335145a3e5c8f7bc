#!/usr/bin/env bash
# The program as a package installs it. Installs the build into a temporary root (DESTDIR), checks
# the installed files, validates the desktop entry and the AppStream metainfo, starts the installed
# program under Xvfb on a fresh home until its main window is up, starts a second copy on the same
# home, which must refuse, and starts a copy without its data folder, which must say so instead of
# crashing.
# Usage: check_install.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
id=com.orvane.VraxNetControl
work=$(mktemp -d)
pid= xvfb=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --- the installed files ---
root=$work/root
DESTDIR=$root "${CMAKE:-cmake}" --install "$build" --prefix /usr >"$work/install.log" \
  || { cat "$work/install.log"; fail "cmake --install"; }
program=$root/usr/bin/vrax-net-control
share=$root/usr/share
file -L "$program" | grep -q "ELF .* executable" || fail "no program in usr/bin: $(file "$program")"
diff -r "$source/data" "$share/vrax-net-control" || fail "share/vrax-net-control differs from data/"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$share/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "AppStream metainfo"
# Qt Network and Qt Multimedia come with the module loaded after the first window, not with the program.
[ -f "$root/usr/lib/vrax-net-control/libvrax-deferred.so" ] || fail "no deferred module in usr/lib/vrax-net-control"
if readelf -d "$program" | grep -E "NEEDED.*libQt6(Network|Multimedia)"; then
  fail "the program loads Qt Network or Qt Multimedia before its first window"
fi
# The program finds its data beside itself: no folder of this machine is compiled in.
if strings "$program" | grep -F -e "$source/data" -e "$source/packaging" -e "$build/share"; then
  fail "the program names a folder of the build machine"
fi

# --- the installed program on a fresh home ---
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$(cat "$work/display")

# Starts a program on a home of its own, on the X display (not offscreen).
start() { # program home
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$2" XDG_CONFIG_HOME="$2/.config" \
    XDG_DATA_HOME="$2/.local/share" XDG_RUNTIME_DIR="$work/runtime" "$1" >"$work/program.log" 2>&1 &
  pid=$!
}
# The id of a viewable top-level window whose title starts with the text, or nothing.
viewable_window() { # title
  xwininfo -root -tree | awk -v title="\"$1" 'index($0, title) { print $1 }' | while read -r window; do
    if xwininfo -id "$window" | grep -q "Map State: IsViewable"; then echo "$window"; fi
  done
}
# The evening before a daylight-saving change the start shows its notice first: the operator's OK.
confirm_daylight_saving_notice() {
  local window
  for window in $(viewable_window "DAYLIGHT SAVINGS TIME CHANGE"); do
    xdotool windowfocus --sync "$window" key Return 2>/dev/null || true
  done
}
wait_for_window() { # title seconds
  for _ in $(seq $(($2 * 5))); do
    [ -z "$(viewable_window "$1")" ] || return 0
    confirm_daylight_saving_notice
    kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the program ended before \"$1\" was up"; }
    sleep 0.2
  done
  cat "$work/program.log"
  fail "no window \"$1\" after $2 seconds"
}
stop() { kill "$pid" && wait "$pid" 2>/dev/null || true; pid=; }

# Settings of a later run, so that nothing waits for the operator before the main window: no
# name prompt, no instructions, no callbook login, no report reminder (a splash, and the Christmas
# greeting in season, close by themselves). The update check of the start asks a closed port on this
# machine, so that it never waits for a name server that does not answer.
home=$work/home
mkdir -p "$home/.config/vrax-net-control"
cat >"$home/.config/vrax-net-control/vrax.json" <<'JSON'
{"sections": [
  {"name": "First", "keys": [["Firstime", "FALSE"]]},
  {"name": "Settings", "keys": [["User Name", "CHECK"], ["User Call", "N0CALL"]]},
  {"name": "Report", "keys": [["ResetReport", "True"]]},
  {"name": "Servers", "keys": [["Update Server", "http://127.0.0.1:9/"]]}
]}
JSON
cat >"$home/.config/vrax-net-control/quillo.json" <<'JSON'
{"sections": [{"name": "Settings", "keys": [["chkNoShow", "1"]]}]}
JSON

start "$program" "$home"
wait_for_window "VRAX V" 60
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the program ended after showing its main window"; }
datfiles=$home/.local/share/vrax-net-control/drive-c/VRAX/DatFiles
for file in "$share/vrax-net-control/starter/DatFiles"/*; do
  cmp "$file" "$datfiles/$(basename "$file")" || fail "the starter database was not laid out from the installed data"
done
# A second copy on the same data says that the program is running and opens no main window.
first=$pid
start "$program" "$home"
wait_for_window "VRAX Net Control" 30
[ "$(viewable_window "VRAX V" | wc -l)" -eq 1 ] || fail "a second main window on the same data"
stop
pid=$first
kill -0 "$pid" 2>/dev/null || fail "the first copy ended when the second started"
stop

# --- the program without its data folder ---
mkdir -p "$work/lone/bin" "$work/lonehome"
cp "$program" "$work/lone/bin/"
start "$work/lone/bin/vrax-net-control" "$work/lonehome"
wait_for_window "VRAX NET CONTROL" 30
[ -z "$(viewable_window "VRAX V")" ] || fail "a main window without data"
[ ! -e "$work/lonehome/.local/share/vrax-net-control" ] || fail "a tree laid out without data"
stop

echo "installed program checked: files, desktop entry, metainfo, start on a fresh home, second copy refused, missing data"
