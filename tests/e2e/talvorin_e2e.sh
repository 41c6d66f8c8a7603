#!/usr/bin/env bash
# End-to-end run of the program in a real X server (Xvfb): a fresh program folder, the caption
# clock, the second copy refused with its warning, F12 writing TALVORIN.INI and ending the program.
# Usage: talvorin_e2e.sh PATH_TO_TALVORIN [SCREENSHOT.png]
# Exits 77 (skipped) when no X server can be started.
set -u
skip=77
program=$1
screenshot=${2:-}

need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed"; exit $skip; }; }
need Xvfb
need xdotool
need xdpyinfo
fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done
  exit 1
}

work=$(mktemp -d)
xvfb_pid=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh program folder: the executable and the data files, no settings file yet.
mkdir -p "$work/program" "$work/user" "$work/runtime"
chmod 700 "$work/runtime"
source_dir=$(dirname "$program")
cp "$program" "$work/program/talvorin"
find "$source_dir" -maxdepth 1 -type f ! -perm -u+x ! -name TALVORIN.INI -exec cp {} "$work/program/" \;
printf 'E2E User\r\n' >"$work/user/MYNAME"

# The lock of the running copy lives in this run's own runtime folder; the home is a new user's
# (no cookies of another X server to offer ours).
mkdir -p "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset XAUTHORITY XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
# The program reads its conventions from the locale; the caption is checked in American English.
unset LC_ALL LC_TIME QT_QPA_PLATFORM
start_copy() {  # run in the background: the job becomes the program itself
  cd "$work/user" && LANG=en_US.UTF-8 exec "$work/program/talvorin"
}

source "$(dirname "$0")/xvfb_server.sh"
start_server
[ -n "$xvfb_pid" ] || { echo "SKIP: no X server could be started"; exit $skip; }

wait_exit() {  # pid seconds -> sets rc
  local pid=$1
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; rc=$?; return 0; }
    sleep 0.1
  done
  return 1
}
find_window() {  # name-regex seconds [pid that must stay alive] -> prints the window id
  for _ in $(seq $(($2 * 10))); do
    [ -n "${3:-}" ] && ! kill -0 "$3" 2>/dev/null && return 1
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# The first copy, again on a fresh X server where it finds none (restart_server_or_end).
for attempt in 1 2 3; do
  start_copy >"$work/first.log" 2>&1 &
  first=$!
  pids+=("$first")
  main=$(find_window 'TALVORIN' 60 "$first") && break
  restart_server_or_end "$attempt" "$work/first.log" "$first" "no main window appeared"
done

# The caption clock: after the first tick the caption holds the prefix, the date and the time.
caption=""
for _ in $(seq 50); do
  caption=$(xdotool getwindowname "$main")
  [[ $caption == *" - "* ]] && break
  sleep 0.1
done
echo "caption: $caption"
pattern='^E2E User TALVORIN \(Tropical zodiac\) - [0-9]{2} [A-Z][a-z]{2} [0-9]{4}     [0-9]{1,2}:[0-9]{2}:[0-9]{2}.?.?.?[AP]M$'
[[ $caption =~ $pattern ]] || fail "caption does not read as expected"
today=$(LC_ALL=C date +"%d %b %Y")
yesterday=$(LC_ALL=C date -d '-1 minute' +"%d %b %Y")
[[ $caption == *"- $today "* || $caption == *"- $yesterday "* ]] || fail "caption is not today's date ($today)"
if command -v xprop >/dev/null; then
  xprop -id "$main" _NET_WM_NAME | grep -q "TALVORIN (Tropical zodiac)" || fail "xprop shows another caption"
fi

# A second copy shows the warning and ends without writing anything.
start_copy >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
box=$(find_window '^WARNING!$' 60) || fail "the second copy showed no WARNING! box"
echo "second copy: box \"$(xdotool getwindowname "$box")\""
[ -n "$screenshot" ] && command -v import >/dev/null && import -window root "$screenshot"
xdotool windowfocus --sync "$box" key Return
wait_exit "$second" 10 || fail "the second copy did not end"
[ "$rc" -ne 0 ] || fail "the second copy ended with status 0"
[ -e "$work/program/TALVORIN.INI" ] && fail "the second copy wrote TALVORIN.INI"
kill -0 "$first" 2>/dev/null || fail "the first copy ended with the second"

# F12 ends the program and writes the settings.
xdotool windowfocus --sync "$main" key F12
wait_exit "$first" 15 || fail "F12 did not end the program"
[ "$rc" -eq 0 ] || fail "the program ended with status $rc"
ini="$work/program/TALVORIN.INI"
[ -f "$ini" ] || fail "TALVORIN.INI was not written"
expected_keys="[Talvorin] - Do NOT change the order of these variables.|FontSize|FontBold|FontItalic|DataTop|DataLeft|DataHeight|DataWidth|StartScale|TypeChart"
keys=$(tr -d '\r' <"$ini" | sed 's/=.*//' | paste -sd '|')
[ "$keys" = "$expected_keys" ] || fail "TALVORIN.INI keys: $keys"
[ "$(grep -c $'\r$' "$ini")" -eq 10 ] || fail "TALVORIN.INI lines do not all end in CR LF"
[ "$(wc -l <"$ini")" -eq 10 ] || fail "TALVORIN.INI does not hold ten lines"
grep -qx $'FontSize= 10\r' "$ini" || fail "no line FontSize= 10"
echo "TALVORIN.INI:"
tr -d '\r' <"$ini"

# A shutdown (SIGTERM) ends the program in order too: the settings are written.
rm -f "$ini"
start_copy >"$work/third.log" 2>&1 &
third=$!
pids+=("$third")
find_window 'TALVORIN' 60 >/dev/null || fail "no main window appeared for the third copy"
kill -TERM "$third"
wait_exit "$third" 15 || fail "SIGTERM did not end the program"
[ -f "$ini" ] || fail "SIGTERM ended the program without writing TALVORIN.INI"
echo "PASS"
