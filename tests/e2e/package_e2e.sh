#!/usr/bin/env bash
# End-to-end run of the installed package: the .deb unpacked with dpkg -x into a temporary prefix,
# the program started by its menu entry's command line under Xvfb for a new user (fresh HOME),
# a cast (an hour on), a report saved from the data window, the end by F12. Checks that nothing
# was written outside the user's folder (the installed tree least of all) and that a second user,
# running at the same time, gets a folder of their own.
# Usage: package_e2e.sh PACKAGE.deb   (KEEP=1 keeps the temporary folder for a look)
# Exits 77 (skipped) where dpkg-deb, Xvfb or xdotool are missing or no X server starts.
set -u
skip=77
deb=$1

need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit $skip; }; }
need dpkg-deb
need Xvfb
need xdotool
need xdpyinfo
[ -f "$deb" ] || { echo "FAIL: no package $deb"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  if [ -n "${KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done
  exit 1
}

# The installed tree, and a record of it to compare with at the end.
root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg -x failed"
snapshot() { (cd "$root" && find . -printf '%p %y %s %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >"$work/installed.before"
desktop=$root/usr/share/applications/talvorin.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$exec_line" ] || fail "the menu entry has no Exec line"
echo "menu entry: Exec=$exec_line"

source "$(dirname "$0")/xvfb_server.sh"
start_server
[ -n "$xvfb_pid" ] || { echo "SKIP: no X server could be started"; exit $skip; }

# A new user: an empty home, its own runtime folder, nothing of the caller's XDG settings.
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME LC_ALL QT_QPA_PLATFORM XAUTHORITY
new_user() {  # name
  mkdir -p "$work/$1/home" "$work/$1/run"
  chmod 700 "$work/$1/run"
}
as_user() {  # name command...: runs in the user's home with the package's bin on the PATH
  local name=$1
  shift
  cd "$work/$name/home" || exit 1
  export HOME="$work/$name/home" XDG_RUNTIME_DIR="$work/$name/run" PATH="$root/usr/bin:$PATH"
  export LANG=C.UTF-8
  exec "$@"
}
start_program() {  # name -> the process id in $started (the program's own, for xdotool --pid)
  # The Exec line has no field codes to expand; it is run as the menu would run it.
  as_user "$1" sh -c "exec $exec_line" >"$work/$1.log" 2>&1 &
  started=$!
  pids+=("$started")
}
wait_exit() {  # pid seconds -> sets rc
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; rc=$?; return 0; }
    sleep 0.1
  done
  return 1
}
find_window() {  # pid name-regex seconds -> prints the id of the process's window
  for _ in $(seq $(($3 * 10))); do
    kill -0 "$1" 2>/dev/null || return 1
    local id
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
main_window() { find_window "$1" 'TALVORIN \(' "$2"; }  # pid seconds
folder_of() { echo "$work/$1/home/.local/share/talvorin"; }

new_user ann
new_user bob
# The first user's start, again on a fresh X server where it finds none (restart_server_or_end).
for attempt in 1 2 3; do
  start_program ann
  ann=$started
  ann_window=$(main_window "$ann" 60) && break
  restart_server_or_end "$attempt" "$work/ann.log" "$ann" "no main window for the first user"
done
# The user's folder holds the installed defaults from the first start on.
for f in OPTIONS.OPT NATAL.ORB CHIRON.DAT dazedo.ttf TALVORIN.HLP; do
  cmp -s "$root/usr/share/talvorin/$f" "$(folder_of ann)/$f" || fail "$f was not copied for the first user"
done

# Cast: an hour on (Shift+F3) stops the clock and casts again.
wheel_image() { command -v xwd >/dev/null && xwd -silent -id "$ann_window" | md5sum; }
before=$(wheel_image)
xdotool windowfocus --sync "$ann_window" key shift+F3 || fail "the window took no key"
# The Ascendant moves some 15 degrees in an hour: the wheel is drawn anew (waited for: a loaded
# machine may paint late).
if [ -n "$before" ]; then
  changed=""
  for _ in $(seq 100); do
    kill -0 "$ann" 2>/dev/null || fail "the program ended after the cast"
    [ "$before" != "$(wheel_image)" ] && { changed=1; break; }
    sleep 0.1
  done
  [ -n "$changed" ] || fail "the wheel did not change after an hour on"
  echo "cast: the wheel changed after an hour on"
fi
kill -0 "$ann" 2>/dev/null || fail "the program ended after the cast"

# A second user starts while the first runs: the one-copy lock is per user.
start_program bob
bob=$started
bob_window=$(main_window "$bob" 60) || fail "the second user's copy did not start"

# A report saved: Almutens (F4) into the data window, then its File, Save: the dialog starts in
# the user's folder.
xdotool windowfocus --sync "$ann_window" key F4
data_window=$(find_window "$ann" 'Data$' 30) || fail "no data window"
xdotool windowfocus --sync "$data_window" key alt+f s
dialog=$(find_window "$ann" '^Save As$' 30) || fail "no Save As dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type ELECTION.DOC
xdotool key --window "$dialog" Return
for _ in $(seq 50); do [ -s "$(folder_of ann)/ELECTION.DOC" ] && break; sleep 0.1; done
[ -s "$(folder_of ann)/ELECTION.DOC" ] || fail "the report was not saved in the user's folder"
grep -qi "Almutens" "$(folder_of ann)/ELECTION.DOC" || fail "the saved file holds no almutens report"
echo "saved: $(folder_of ann | sed "s|$work/||")/ELECTION.DOC, $(wc -l <"$(folder_of ann)/ELECTION.DOC") lines"

# The package's command line reads the same folder.
(as_user ann talvorin-cli options >"$work/options.out" 2>"$work/options.log") ||
  fail "talvorin-cli options failed"

xdotool windowfocus --sync "$ann_window" key F12
wait_exit "$ann" 15 || fail "F12 did not end the first user's program"
[ "$rc" -eq 0 ] || fail "the first user's program ended with status $rc"
xdotool windowfocus --sync "$bob_window" key F12
wait_exit "$bob" 15 || fail "F12 did not end the second user's program"

for user in ann bob; do
  [ -f "$(folder_of $user)/TALVORIN.INI" ] || fail "no TALVORIN.INI in the folder of $user"
done
cmp -s "$(folder_of ann)/TALVORIN.INI" "$(folder_of bob)/TALVORIN.INI" ||
  echo "note: the two users' settings differ"
[ -e "$(folder_of bob)/ELECTION.DOC" ] && fail "the first user's report is in the second user's folder"

# Nothing outside the users' folders: the installed tree as unpacked, each home holding only its
# program folder.
snapshot >"$work/installed.after"
diff "$work/installed.before" "$work/installed.after" >"$work/installed.diff" ||
  fail "the installed tree changed: $(head -5 "$work/installed.diff")"
for user in ann bob; do
  stray=$(cd "$work/$user/home" && find . -mindepth 1 \
    ! -path ./.local ! -path ./.local/share ! -path './.local/share/talvorin' \
    ! -path './.local/share/talvorin/*')
  [ -z "$stray" ] || fail "written outside the user's folder of $user: $stray"
  stray=$(cd "$(folder_of $user)" && ls -A | grep -v -x -F -f <(ls -A "$root/usr/share/talvorin") |
    grep -v -x -e TALVORIN.INI -e ELECTION.DOC -e QtProject.conf)
  [ -z "$stray" ] || fail "unexpected files in the folder of $user: $stray"
done
echo "installed tree unchanged ($(wc -l <"$work/installed.before") lines compared)"
for user in ann bob; do
  echo "$user: $(cd "$(folder_of $user)" && ls | tr '\n' ' ')"
  echo "$user's home: $(cd "$work/$user/home" && find . -mindepth 1 -maxdepth 3 | sort | tr '\n' ' ')"
done
echo "PASS"
