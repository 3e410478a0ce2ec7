#!/usr/bin/env bash
# Runs a program on a private X display (Xvfb, a display number the server picks as free)
# with the openbox window manager, then stops both. Exit code 77 (CTest's skip) only when
# no X server can start at all; the reason is printed.
#
#   tests/realinput/run-on-x.sh build/tests/realinput/test_realinput_platform [args...]
#
# QV_X_SCREEN sets the screen's size (default 1280x1024x24), e.g. 1600x1000x24 for the
# pictures of a large screen.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIPPED: no X server: Xvfb is not installed (scripts/setup.sh installs it)"
    exit 77
fi
for tool in openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAILED: $tool is not installed (scripts/setup.sh installs it)"
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvent-x-XXXXXX")
xpid=""
wmpid=""
cleanup() {
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
    [ -n "$wmpid" ] && wait "$wmpid" 2>/dev/null
    [ -n "$xpid" ] && wait "$xpid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd: the server takes the first free display number and writes it when ready,
# so runs of other people on this machine are never disturbed.
Xvfb -displayfd 3 -screen 0 "${QV_X_SCREEN:-1280x1024x24}" -dpi 96 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xpid=$!
display=""
for _ in $(seq 1 100); do
    display=$(tr -d '[:space:]' <"$work/display" 2>/dev/null)
    [ -n "$display" ] && break
    if ! kill -0 "$xpid" 2>/dev/null; then
        echo "SKIPPED: no X server could start:"
        cat "$work/xvfb.log"
        exit 77
    fi
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "SKIPPED: no X server could start within 10 s:"
    cat "$work/xvfb.log"
    exit 77
fi
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

# openbox with its default configuration, kept away from the user's own.
export XDG_CONFIG_HOME="$work/config"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wmpid=$!
# The window manager is up once it has published its desktops on the root window.
for _ in $(seq 1 100); do
    xdotool get_num_desktops >/dev/null 2>&1 && break
    if ! kill -0 "$wmpid" 2>/dev/null; then
        echo "FAILED: openbox did not start:"
        cat "$work/openbox.log"
        exit 1
    fi
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb
"$@"
code=$?
if [ $code -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "--- openbox log"
    cat "$work/openbox.log"
fi
exit $code
