# Shared by the scripts behind ./dev: messages and the cache of things that are slow to make.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scripts=$root/tools/dev
cache=${VEXO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vexo-installer}

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf 'dev: %s\n' "$*" >&2
    exit 1
}

# cached RECIPE [ARGUMENT...]
#
# Prints the folder that recipes/RECIPE.sh fills from these arguments, and runs the recipe first if need be. The folder's
# name holds a hash of the recipe and its arguments, so checkouts share what is equal and never see what is stale. Only
# a finished folder is marked as done: after an interruption the recipe starts afresh.
cached() {
    local name=$1 recipe=$scripts/recipes/$1.sh
    shift
    local folder
    folder=$cache/$name-$({ cat "$recipe" && echo "$@"; } | sha256sum | cut -c1-12)
    if [[ ! -e $folder/.done ]]; then
        mkdir -p "$cache"
        (
            flock 9
            [[ ! -e $folder/.done ]] || exit 0
            say "$(sed -n '1s/^# //p' "$recipe") Done once; log in $folder.log"
            rm -rf "$folder" && mkdir -p "$folder/work" && cd "$folder/work"
            if ! out=$folder scripts=$scripts bash -eux -o pipefail "$recipe" "$@" >"$folder.log" 2>&1 9>&-; then
                tail -n 30 "$folder.log" >&2
                fail "could not make $name; the whole log is $folder.log"
            fi
            rm -rf "$folder/work" && touch "$folder/.done"
        ) 9>"$folder.lock" || exit 1
    fi
    echo "$folder"
}
