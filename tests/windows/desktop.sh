# A Windows desktop for scripts/test-windows to drive: Wine, on a 1920 x 1080 display of its own.
# Everything lives below $work, and everything started here ends with the script.

patience=180 # seconds: a busy machine can be very slow, and only a failure waits this long
work=$PWD/build/windows/wine
output=$work/output.txt # what the running program has printed
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree=;mshtml=;winemenubuilder.exe='
export LC_ALL=C.UTF-8
profile=$WINEPREFIX/drive_c/users/$(id -un)

fail() {
    echo "FAILED: $*" >&2
    [ ! -s "$output" ] || sed 's/^/    | /' "$output" >&2
    [ -z "${DISPLAY:-}" ] || import -silent -window root "$work/failure.png"
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "still not true after $patience s: $*"
        sleep 0.1
    done
}

# background COMMAND...: for as long as the script runs.
background() {
    "$@" &
    started+=($!)
}

close_desktop() {
    wineserver --kill 2>/dev/null || true # this prefix's programs only
    kill "${started[@]}" 2>/dev/null || true
    wait
}

open_desktop() {
    started=()
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_{CONFIG,CACHE,DATA}_HOME
    mkdir -p "$work/home"
    export HOME=$work/home # Wine links the profile's folders to it
    rm -f "$work"/*.{png,txt}
    trap close_desktop EXIT

    background Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display.txt" 2>"$work/x.txt"
    eventually test -s "$work/display.txt"
    export DISPLAY=:$(<"$work/display.txt")

    # The keyboard needs a window manager. This one binds no key, so that Alt+F4 reaches the program.
    echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$work/openbox.xml"
    background openbox --sm-disable --config-file "$work/openbox.xml" --startup "touch '$work/managed.txt'" &>>"$work/x.txt"
    eventually test -e "$work/managed.txt"

    if [ ! -e "$WINEPREFIX/complete" ]; then
        rm -rf "$WINEPREFIX"
        wineboot --init &>"$work/wineboot.txt" || fail "Wine cannot set up $WINEPREFIX"
        # Wine then draws the frame itself, and the X window is exactly the Windows one.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
        wineserver --wait
        touch "$WINEPREFIX/complete"
    fi
    # Wine's services would otherwise stop and start again between two programs.
    wineserver --persistent
    wineboot &>>"$work/wineboot.txt"
}

forget_user() { rm -rf "$profile/.corvane" "$profile/AppData/Local/kelvio"; }

# start PROGRAM ARGUMENT...
start() {
    : >"$output"
    wine "$@" &>>"$output" &
    program=$!
}

running() { kill -0 "$program" 2>/dev/null; }
ended() { ! running; }

exits_with() {
    local code=0
    eventually ended
    wait "$program" || code=$?
    [ $code -eq "$1" ] || fail "the exit code is $code, not $1"
}

# The tests below are for `eventually`.
printed() { tr -d '\r' <"$output" | grep -xF -- "$1" >/dev/null; }

# titled TITLE: also makes that window the one that the other functions act on.
titled() {
    running || fail "the program has ended"
    window=$(xdotool getactivewindow 2>/dev/null) && [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]
}

# placed WIDTHxHEIGHT+X+Y, with the frame
placed() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "${WIDTH}x$HEIGHT+$X+$Y" = "$1" ]
}

# Wine's frame around the client area: 4 pixels on each side, and the title bar.
border=4 caption=19

# coloured X Y RRGGBB, in the client area
coloured() {
    local pixel=1x1+$(($1 + border))+$(($2 + caption + border))
    [[ $(import -silent -window "$window" -crop "$pixel" -depth 8 txt:-) == *"#$3"* ]]
}

# click X Y, in the client area
click() { xdotool mousemove --window "$window" $(($1 + border)) $(($2 + caption + border)) click 1; }
press() { xdotool key "$@"; }
write() { xdotool type -- "$1"; }
resize() { xdotool windowsize "$window" "$1" "$2"; }
screenshot() { import -silent -window "$window" "$work/$1.png"; }

# The Linux program's first screens at the size of the client area, and where their controls stand,
# for the checks of the real program.
reference=$work/reference client=760x405

make_references() {
    rm -rf "$reference"
    mkdir -p "$reference"
    build/release/tests/reference-screens ${client/x/ } "$reference" >"$reference/places.txt" 2>/dev/null ||
        fail "no reference screens"
    local picture
    for picture in "$reference"/*.png; do convert "$picture" -blur 0x2 "${picture%.png}.blurred.png"; done
}

# tap LABEL: a click in the middle of the control that shows that text on the Linux program's screen.
tap() {
    local place
    place=$(awk -v label="$1" '$1 == label { print $2, $3 }' "$reference/places.txt")
    [ -n "$place" ] || fail "no control \"$1\" on the reference screens"
    click $place
}

# looks_like NAME: the client area is the reference screen NAME, but for how the letters are drawn.
looks_like() {
    screenshot now
    convert "$work/now.png" -crop "$client+$border+$((caption + border))" +repage -blur 0x2 "$work/now.blurred.png"
    local distance
    distance=$(compare -metric RMSE "$work/now.blurred.png" "$reference/$1.blurred.png" null: 2>&1 || true)
    awk -v distance="${distance##*(}" 'BEGIN { exit !(distance + 0 < 0.06) }'
}

# The fake heat pump, and its relay, on this machine's loopback, for as long as one check runs.
start_controller() {
    controller_output=$work/controller.txt
    : >"$controller_output"
    build/release/tests/fake-controller >"$controller_output" 2>&1 &
    controller=$!
    started+=("$controller")
    eventually grep -q '^Relay on port' "$controller_output"
}

stop_controller() { kill "$controller" 2>/dev/null || true; }

controller_received() { grep -qxF -- "$1" "$controller_output"; }

close_window() {
    press alt+F4
    exits_with 0
}

# Over two seconds: under a tenth of a processor, and far fewer wake-ups than polling would cause.
idle() {
    local ticks=() wakeups=() pause
    [ "$(<"/proc/$program/comm")" = kelvio.exe ] || fail "process $program is not the program"
    for pause in 0 2; do
        sleep $pause
        ticks+=("$(awk '{ print $14 + $15 }' "/proc/$program/stat")")
        wakeups+=("$(awk '/^voluntary_ctxt/ { print $2 }' "/proc/$program/status")")
    done
    echo "    $((10 * (ticks[1] - ticks[0]))) ms of processor and $((wakeups[1] - wakeups[0])) wake-ups in 2 s"
    ((ticks[1] - ticks[0] < 20 && wakeups[1] - wakeups[0] < 400))
}
