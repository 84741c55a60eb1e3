#!/usr/bin/env bash
# The window's cost, measured on virtual displays: for each screen a player leaves alone or
# drags, the CPU and resident memory of the game beside a bare SDL window of the same size that
# clears and presents sixty times a second. The two run at the same time, each on a display of
# its own, so that a machine busy with other work slows both alike; the ratio of the two is the
# figure to watch. Each case also tells how often the game stepped and drew (--frame-stats)
# and what its display server spent showing it.
#
#     bench/window_budget.sh [BUILD_FOLDER] [SECONDS] [REPEATS]
#
# The screens: the home screen left alone (its animals breathe), the play screen of level 5
# with its timer running, the level map dragged up and down, the level map left alone, and the
# pause popup left alone (these two settle 4 s); at 540x1170 and at 1080x1920. Then, at the smaller size, how soon the
# window shows and how steady the frames come while the game plays itself and while the level
# start popup opens and closes over and over. Needs Xvfb, xwininfo and bc (packages xvfb,
# x11-utils and bc).
set -euo pipefail

build=${1:-build}
seconds=${2:-8}
repeats=${3:-1}
sizes=(540x1170 1080x1920)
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

# A display of its own, on the first free number the server finds; prints "DISPLAY PID".
start_display() {
    local name=$1
    local fifo=$work/display-$name
    exec {fd}> >(cat > "$fifo")
    Xvfb -displayfd "$fd" -screen 0 2200x2200x24 -nolisten tcp > "$work/xvfb-$name.log" 2>&1 &
    local pid=$!
    for _ in $(seq 200); do [ -s "$fifo" ] && break; sleep 0.05; done
    exec {fd}>&-
    echo ":$(head -n1 "$fifo") $pid"
}
read -r game_display game_server < <(start_display game)
read -r bare_display bare_server < <(start_display bare)
pids+=("$game_server" "$bare_server")

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
resident_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
now() { date +%s.%N; }
percent() { echo "100 * $1 / $ticks_per_second / $2" | bc -l; }

# Waits until a window of that name is shown on the display; prints the seconds since `since`.
window_shown_after() {
    local display=$1 name=$2 since=$3
    local deadline
    deadline=$(echo "$since + 10" | bc -l)
    while [ "$(echo "$(now) < $deadline" | bc -l)" = 1 ]; do
        if DISPLAY=$display xwininfo -name "$name" 2>/dev/null | grep -q 'IsViewable'; then
            echo "$(now) - $since" | bc -l | xargs printf '%.3f'
            return
        fi
        sleep 0.005
    done
    echo "never"
}

# Ends a game run the way a closed window does, and waits for its frame figures.
finish() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Scripts long enough to outlast the measuring time.
for _ in $(seq 40); do
    echo "drag 540 1900 540 500 30"
    echo "wait 50"
    echo "drag 540 500 540 1900 30"
    echo "wait 50"
done > "$work/scroll.txt"
{
    echo "wait 30"  # the map lays out its level buttons
    for _ in $(seq 40); do
        echo "press btn1/Button"
        echo "wait 40"
        echo "press PlayPopup/Close"
        echo "wait 40"
    done
} > "$work/popup.txt"

# One case: the game and the bare window side by side, measured over the same seconds.
# Prints the game's and the bare window's CPU (% of a core) and resident MiB, the ratios, what
# each display server spent, and the game's frame figures.
run_case() {
    local size=$1 label=$2
    shift 2
    local log=$work/game.log
    local start
    start=$(now)
    DISPLAY=$game_display "$game" --window "$size" --data-dir "$work/data-$RANDOM" \
        --frame-stats "$@" > "$log" 2>&1 &
    local game_pid=$!
    DISPLAY=$bare_display "$bare" "$size" $((seconds + settle + 30)) &
    local bare_pid=$!
    pids+=("$game_pid" "$bare_pid")
    shown=$(window_shown_after "$game_display" Tessel "$start")
    sleep "${case_settle:-$settle}"
    local game0 bare0 gs0 bs0 t0 game1 bare1 gs1 bs1 t1
    game0=$(cpu_ticks "$game_pid")
    bare0=$(cpu_ticks "$bare_pid")
    gs0=$(cpu_ticks "$game_server")
    bs0=$(cpu_ticks "$bare_server")
    t0=$(now)
    sleep "$seconds"
    game1=$(cpu_ticks "$game_pid")
    bare1=$(cpu_ticks "$bare_pid")
    gs1=$(cpu_ticks "$game_server")
    bs1=$(cpu_ticks "$bare_server")
    t1=$(now)
    local span game_rss bare_rss
    span=$(echo "$t1 - $t0" | bc -l)
    game_rss=$(resident_mib "$game_pid")
    bare_rss=$(resident_mib "$bare_pid")
    finish "$game_pid"
    kill "$bare_pid" 2>/dev/null || true
    wait "$bare_pid" 2>/dev/null || true
    local game_cpu bare_cpu
    game_cpu=$(percent "$((game1 - game0))" "$span")
    bare_cpu=$(percent "$((bare1 - bare0))" "$span")
    printf '%-10s %-24s game %6.2f %%  bare %5.2f %%  ratio %5.2fx   RSS %5.1f / %5.1f MiB (%.2fx)   server %5.2f / %5.2f %%\n' \
        "$size" "$label" "$game_cpu" "$bare_cpu" "$(echo "$game_cpu / $bare_cpu" | bc -l)" \
        "$game_rss" "$bare_rss" "$(echo "$game_rss / $bare_rss" | bc -l)" \
        "$(percent "$((gs1 - gs0))" "$span")" "$(percent "$((bs1 - bs0))" "$span")"
    grep '^frames:' "$log" | sed 's/^/           /' || echo "           (no frame figures)"
}

echo "${seconds} s measured after ${settle} s settling, ${repeats} pass(es);" \
    "CPU in % of one core, game against the bare window"
for pass in $(seq "$repeats"); do
    [ "$repeats" = 1 ] || echo "pass $pass"
    for size in "${sizes[@]}"; do
        run_case "$size" "home screen, alone" --scene HomeScene
        run_case "$size" "play, level 5" --level 5
        run_case "$size" "level map, scrolling" --scene LevelScene --input "$work/scroll.txt"
        # The popup opens once the level has dealt its tiles.
        case_settle=4 run_case "$size" "level map, still" --scene LevelScene
        case_settle=4 run_case "$size" "pause popup, still" --level 5 --popup pause
    done
done

# How soon a window shows: the bare window's own time is the yardstick, for on a loaded
# machine both move together.
size=${sizes[0]}
bare_start=$(now)
DISPLAY=$bare_display "$bare" "$size" 3 &
bare_pid=$!
pids+=("$bare_pid")
bare_shown=$(window_shown_after "$bare_display" "bare window" "$bare_start")
wait "$bare_pid" 2>/dev/null || true
run_case "$size" "play, level 5" --level 5 > /dev/null
echo "window shown: game $shown s, bare window $bare_shown s"
run_case "$size" "play, autoplay" --level 90 --autoplay
run_case "$size" "level map, popups" --scene LevelScene --input "$work/popup.txt"
