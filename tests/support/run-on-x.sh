#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (Xvfb), if asked with the openbox window manager
# managing it, and shuts both down again before it returns. Every test that needs a real X server
# runs through this script.
#
# Usage: run-on-x.sh [--screen WIDTHxHEIGHT] [--window-manager] [--] COMMAND [ARGUMENT...]
#   --screen WIDTHxHEIGHT  size of the screen in pixels, 24-bit colour (default 1280x1024)
#   --window-manager       start openbox and wait until it manages the screen; when it does not
#                          come up, COMMAND is not run and the script fails saying why
# COMMAND runs with DISPLAY and XAUTHORITY set for the new server. The script exits with
# COMMAND's status, or with 1 (and a message naming the reason) when the server or the window
# manager could not be started. X_START_PATIENCE (seconds, default 60) bounds each of those two
# waits; on a busy machine openbox alone can take seconds to start.
#
# Examples:
#   run-on-x.sh -- build/tests/birth/tst_nameentry paste
#   run-on-x.sh --screen 1366x768 --window-manager -- build/tests/shell/tst_look
#
# Why not xvfb-run -a: it picks the first display number without a lock file and then starts the
# server, so two runs starting at once, or one starting while an earlier server is still shutting
# down, can reach for the same display; and it does not wait for its server to end. Here the
# server picks its own free display (-displayfd) and the script waits for everything it started.
set -euo pipefail

me="$(basename "$0")"
fail() {
    echo "$me: $*" >&2
    exit 1
}

screen=1280x1024
manager=false
while [ $# -gt 0 ]; do
    case "$1" in
        --screen)
            [ $# -ge 2 ] || fail "--screen needs a size such as 1280x1024"
            screen="$2"
            shift 2
            ;;
        --window-manager)
            manager=true
            shift
            ;;
        --)
            shift
            break
            ;;
        -*) fail "unknown option $1 (see the top of this script)" ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || fail "no command given (see the top of this script)"
[[ "$screen" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || fail "screen size '$screen' is not WIDTHxHEIGHT"
patience="${X_START_PATIENCE:-60}"

for tool in Xvfb xauth mcookie xprop $($manager && echo openbox); do
    command -v "$tool" >/dev/null || fail "$tool is not installed (tools/deps.sh test installs it)"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/run-on-x.XXXXXX")"
server=""
wm=""
# Stops what this script started, and waits until it is gone: the next server of the same run
# must not meet this one still shutting down.
finish() {
    local status=$?
    trap - EXIT INT TERM
    if [ -n "$wm" ]; then
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
    fi
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 143' INT TERM

# The server. It reads every cookie in its authority file whatever display the entry names; the
# display number is known only once it runs, and clients look their cookie up by it.
cookie="$(mcookie)"
export XAUTHORITY="$work/Xauthority"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie" 2>/dev/null
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
number=""
# The server writes its display number once it accepts connections; the pipe closes empty when it
# exits first.
read -r -t "$patience" number <"$work/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    kill -0 "$server" 2>/dev/null && why="did not get ready within $patience s" || why="exited"
    fail "the X server $why: $(tail -n 5 "$work/server.log" | tr '\n' ' ')"
fi
export DISPLAY=":$number"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

if $manager; then
    # openbox runs its start-up command once it manages the screen and is about to serve events.
    # Its settings are the system's, not those of whoever runs the tests.
    mkfifo "$work/managing"
    exec {managing}<>"$work/managing"
    XDG_CONFIG_HOME="$work" openbox --sm-disable \
        --startup "sh -c 'echo up >$(printf %q "$work/managing")'" >"$work/manager.log" 2>&1 &
    wm=$!
    deadline=$((SECONDS + patience))
    until read -r -t 0.2 -u "$managing" _; do
        kill -0 "$wm" 2>/dev/null \
            || fail "openbox exited before managing the screen: $(tr '\n' ' ' <"$work/manager.log")"
        [ "$SECONDS" -lt "$deadline" ] \
            || fail "openbox did not start managing the screen within $patience s"
    done
    exec {managing}<&-
    # As the window-manager standard has it, a running manager names its check window on the root
    # window and on that window itself, and says which part of the screen windows may use.
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*' || true)"
    [ -n "$check" ] && [ "$(xprop -id "$check" _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*')" \
        = "$check" ] || fail "openbox started but does not announce itself on the root window"
    xprop -root _NET_WORKAREA | grep -q = || fail "openbox started but set no work area"
fi

status=0
"$@" || status=$?
exit "$status"
