# Sourced by run-pulse-tests.sh: a private sound server that speaks the PulseAudio protocol, with a
# null sink the tests play into and record back from its monitor.
#
#   source sound-server.sh; start_sound_server KIND WORK SINK
#
# KIND is pulseaudio (the PulseAudio daemon) or pipewire (the PipeWire daemon, its WirePlumber session
# manager and pipewire-pulse, as Debian 12's desktops run them). WORK is an empty folder for the
# server's configuration, sockets and logs. Exports PULSE_SERVER and the runtime folders, and fills
# server_pids with what stop_sound_server ends. Returns 77 when KIND cannot run here at all (a tool
# is missing), 1 when it was there but did not come up; server_log then says why.

server_pids=()
server_log=

sound_server_tools() {
    case $1 in
    pulseaudio) echo "pulseaudio pactl parec paplay pacat" ;;
    pipewire) echo "pipewire wireplumber pipewire-pulse dbus-daemon pactl parec paplay pacat" ;;
    *) return 1 ;;
    esac
}

start_sound_server() {
    local kind=$1 work=$2 sink=$3 tool tools
    tools=$(sound_server_tools "$kind") || {
        echo "unknown sound server kind '$kind' (pulseaudio or pipewire)"
        return 1
    }
    for tool in $tools; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            return 77
        fi
    done
    mkdir -p "$work/runtime" "$work/state"
    chmod 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
    export PULSE_RUNTIME_PATH=$work/runtime/pulse
    export PULSE_STATE_PATH=$work/state
    export PULSE_SERVER=unix:$work/runtime/pulse/native
    "start_${kind}_server" "$work" "$sink" || return 1
    # Both kinds are asked the same things from here on, through the same protocol.
    pactl set-default-sink "$sink" && pactl set-default-source "$sink.monitor" || return 1
    for _ in $(seq 1 50); do
        pactl info 2>/dev/null | grep -qx "Default Sink: $sink" && return 0
        sleep 0.1
    done
    echo "the default sink never became $sink"
    return 1
}

# Waits until the PulseAudio protocol answers at PULSE_SERVER while every server process lives.
wait_for_pulse_protocol() {
    local pid
    for _ in $(seq 1 100); do
        pactl info >/dev/null 2>&1 && return 0
        for pid in "${server_pids[@]}"; do
            kill -0 "$pid" 2>/dev/null || return 1
        done
        sleep 0.1
    done
    return 1
}

wait_for_socket() {
    for _ in $(seq 1 50); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    echo "no socket $1"
    return 1
}

start_pulseaudio_server() {
    local work=$1 sink=$2
    mkdir -p "$work/runtime/pulse"
    cat >"$work/default.pa" <<PA
load-module module-null-sink sink_name=$sink rate=44100 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/pulse/native
PA
    server_log=$work/pulse.log
    pulseaudio --daemonize=no --system=no -n -F "$work/default.pa" --exit-idle-time=-1 --disallow-exit \
        --use-pid-file=no --log-target=file:"$server_log" &
    server_pids+=($!)
    wait_for_pulse_protocol
}

start_pipewire_server() {
    local work=$1 sink=$2
    local config=$work/config
    mkdir -p "$config/pipewire/pipewire.conf.d" "$config/wireplumber/main.lua.d" \
        "$config/wireplumber/bluetooth.lua.d"
    # The graph runs at the tests' rate, so nothing is resampled between the program and the sink.
    cat >"$config/pipewire/pipewire.conf.d/echoloop-test.conf" <<'CONF'
context.properties = {
    default.clock.rate = 44100
    default.clock.allowed-rates = [ 44100 ]
}
CONF
    # Only the null sink: the session manager leaves the machine's own devices alone.
    cat >"$config/wireplumber/main.lua.d/51-echoloop-test.lua" <<'LUA'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
LUA
    echo 'bluez_monitor.enabled = false' >"$config/wireplumber/bluetooth.lua.d/51-echoloop-test.lua"
    server_log=$work/pipewire.log
    # The daemons read their configuration from here and keep no state in the real home; WirePlumber
    # does not start without a session bus, so they get a private one of their own.
    local daemon_env=(env XDG_CONFIG_HOME="$config" XDG_STATE_HOME="$work/state"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus")
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >>"$server_log" 2>&1 &
    server_pids+=($!)
    wait_for_socket "$work/bus" || return 1
    "${daemon_env[@]}" pipewire >>"$server_log" 2>&1 &
    server_pids+=($!)
    wait_for_socket "$work/runtime/pipewire-0" || return 1
    "${daemon_env[@]}" wireplumber >>"$server_log" 2>&1 &
    server_pids+=($!)
    "${daemon_env[@]}" pipewire-pulse >>"$server_log" 2>&1 &
    server_pids+=($!)
    wait_for_pulse_protocol || return 1
    pactl load-module module-null-sink sink_name="$sink" rate=44100 channels=2 >/dev/null
}

stop_sound_server() {
    local pid
    for pid in "${server_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${server_pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    server_pids=()
}
