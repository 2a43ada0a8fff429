# play_monkeys DIR RUN...: plays each run, the words of a tarvel-drive command line, three at a time, under ASan.
# Each run's output stays in DIR; a failure shows its end.
play_monkeys() {
    local dir=$1
    shift
    mkdir -p "$dir"
    play_one() {
        local log=$1/${2// /_}.log
        # shellcheck disable=SC2086 # the words of one run
        if build/asan/bin/tarvel-drive $2 >"$log" 2>&1; then
            echo "$2: $(tail -n 1 "$log")"
        else
            tail -n 60 "$log"
            echo "$2: failed, see $log" >&2
            return 1
        fi
    }
    export -f play_one
    printf '%s\0' "$@" | xargs -0 -n 1 -P 3 bash -c 'play_one "$0" "$1"' "$dir"
}

# monkey_account SEED and monkey_size SEED: both accounts and both sizes, in turn.
monkey_account() { (($1 % 2)) && echo new || echo veteran; }
monkey_size() { (($1 % 4 < 2)) && echo 640x960 || echo 640x1136; }
