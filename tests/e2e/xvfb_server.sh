# Sourced by the end-to-end tests: a private X server for one run, in the caller's folder $work.
#
# start_server [unix|tcp]: starts Xvfb on a display nobody uses (the server picks the number and
# writes it to fd 3) and sets DISPLAY and xvfb_pid; xvfb_pid stays empty when no server answers.
# The server does not reset when its last client leaves (-noreset): the probe below is a client,
# and a program connecting while the server resets may find no socket. With "tcp" the program
# reaches the server over loopback, which does not depend on the socket folder in /tmp.
start_server() {
  local transport=${1:-unix} host="" listen=(-nolisten tcp)
  if [ "$transport" = tcp ]; then
    host=127.0.0.1
    listen=(-listen tcp)
  fi
  unset DISPLAY
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset "${listen[@]}" \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY="$host:$(head -1 "$work/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

stop_server() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# What a failed connection left behind, for the log: is the server alive, does it answer.
describe_server() {
  local alive=no answers=no
  [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null && alive=yes
  xdpyinfo >/dev/null 2>&1 && answers=yes
  echo "X server on $DISPLAY: running $alive, answers $answers"
  ls -la /tmp/.X11-unix 2>&1 | sed 's/^/  /'
}

# After a start in which the program showed no window (attempt 1, 2 or 3): where its log says it
# found no X server on the display that just answered (seen on shared and sandboxed machines), a
# fresh server is started for the next attempt, the last over loopback TCP. Otherwise the run
# fails with WHY; after the third attempt it is skipped with what was seen, never passed.
# Usage: restart_server_or_end ATTEMPT LOG PID WHY (the caller defines fail)
restart_server_or_end() {
  local attempt=$1 log=$2 pid=$3 why=$4 transport=unix
  grep -q "could not connect to display" "$log" || fail "$why"
  describe_server | tee -a "$work/servers.log"
  if [ "$attempt" -ge 3 ]; then
    echo "SKIP: the program could reach none of three X servers that answered a probe"
    exit 77
  fi
  [ "$attempt" -eq 2 ] && transport=tcp
  echo "the program found no X server on $DISPLAY; starting again on a fresh one ($transport)"
  kill "$pid" 2>/dev/null
  stop_server
  start_server "$transport"
  [ -n "$xvfb_pid" ] || { echo "SKIP: no X server could be started"; exit 77; }
}
