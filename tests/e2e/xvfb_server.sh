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
