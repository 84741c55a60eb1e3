#!/usr/bin/env bash
# The window's cost, measured on a virtual display of its own: CPU and resident memory of the
# game left alone on the play screen of the largest level (timer running, nobody touching it),
# against a bare SDL window of the same size in the same run; how soon the window appears; and
# how steady the frames come while the game plays itself (link animations all the time), while
# the level map is dragged and flung up and down, and while the level start popup opens and
# closes over and over.
#
#     bench/window_budget.sh [BUILD_FOLDER] [SECONDS]
#
# Prints its figures; the budgets are on the issue that asked for them. Needs Xvfb and
# xwininfo (packages xvfb and x11-utils).
set -euo pipefail

build=${1:-build}
seconds=${2:-10}
window=540x1170
level=90
settle=2
game=$build/tessel
bare=$build/bench/bare_window
for program in "$game" "$bare"; do
    [ -x "$program" ] || { echo "missing $program: build first (make build)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, on the first free number the server finds.
exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1920x1440x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
exec 3>&-

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
resident_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
now() { date +%s.%N; }

# Waits until a window of that name is shown; prints the seconds since `since`.
window_shown_after() {
    local name=$1 since=$2
    local deadline
    deadline=$(echo "$since + 10" | bc -l)
    while [ "$(echo "$(now) < $deadline" | bc -l)" = 1 ]; do
        if xwininfo -name "$name" 2>/dev/null | grep -q 'IsViewable'; then
            echo "$(now) - $since" | bc -l | xargs printf '%.3f'
            return
        fi
        sleep 0.005
    done
    echo "never"
}

# Samples a running program for the measuring time after it has settled: "CPU% RSS_MiB".
sample() {
    local pid=$1
    sleep "$settle"
    local before start
    before=$(cpu_ticks "$pid")
    start=$(now)
    sleep "$seconds"
    local after end
    after=$(cpu_ticks "$pid")
    end=$(now)
    local cpu
    cpu=$(echo "100 * ($after - $before) / $ticks_per_second / ($end - $start)" | bc -l)
    printf '%.1f %s\n' "$cpu" "$(resident_mib "$pid")"
}

# Ends a game run the way a closed window does, and waits for its frame figures.
finish() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

echo "window $window, level $level, ${seconds} s measured after ${settle} s settling, display $DISPLAY"

# The bare window's own time to appear is the yardstick for the game's: on a loaded machine
# both move together.
bare_start=$(now)
"$bare" "$window" $((seconds + settle + 2)) &
bare_pid=$!
pids+=("$bare_pid")
bare_shown=$(window_shown_after "bare window" "$bare_start")
read -r bare_cpu bare_rss < <(sample "$bare_pid")
finish "$bare_pid"
printf 'bare SDL window:        CPU %5.1f %% of a core, resident %6.1f MiB, window shown %s s\n' \
    "$bare_cpu" "$bare_rss" "$bare_shown"

run_game() {
    local label=$1
    shift
    local log=$work/$label.log
    local start
    start=$(now)
    "$game" --window "$window" --data-dir "$work/data-$label" --frame-stats "$@" > "$log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local shown
    shown=$(window_shown_after Tessel "$start")
    read -r cpu rss < <(sample "$pid")
    finish "$pid"
    local ratio
    ratio=$(echo "$rss / $bare_rss" | bc -l)
    printf '%-23s CPU %5.1f %% of a core, resident %6.1f MiB (%.2fx bare), window shown %s s\n' \
        "$label:" "$cpu" "$rss" "$ratio" "$shown"
    grep '^frames:' "$log" | sed 's/^/                        /' || echo "                        (no frame figures)"
}

# Scripts long enough to outlast the measuring time.
for _ in $(seq 12); do
    echo "drag 540 1900 540 500 30"
    echo "wait 50"
    echo "drag 540 500 540 1900 30"
    echo "wait 50"
done > "$work/scroll.txt"
{
    echo "wait 30"  # the map lays out its level buttons
    for _ in $(seq 20); do
        echo "press btn1/Button"
        echo "wait 40"
        echo "press PlayPopup/Close"
        echo "wait 40"
    done
} > "$work/popup.txt"

run_game "play screen, idle" --scene GameScene --level "$level"
run_game "play screen, autoplay" --scene GameScene --level "$level" --autoplay
run_game "level map, scrolling" --scene LevelScene --input "$work/scroll.txt"
run_game "level map, popups" --scene LevelScene --input "$work/popup.txt"
