#!/usr/bin/env bash
# delay_library.sh HOST DLL OUTPUT: makes a delay-import library with the functions of the toolchain's ordinary one.
set -euo pipefail

host=$1 dll=$2 output=$3
decoration=
[[ $host != i686-* ]] || decoration=_

mkdir -p "${output%/*}" && cd "${output%/*}"
{
    echo EXPORTS
    "$host-nm" "/usr/$host/lib/lib$dll.a" | sed -n "s/^[0-9a-f]* T $decoration//p"
} >"$dll.def"
"$host-dlltool" --kill-at --input-def "$dll.def" --dllname "$dll.dll" --output-delaylib "$dll.draft"
# Windows' headers call through the import table, whose entries the linker does not count as uses of the thunks that
# load the DLL. It would drop the thunks and leave the entries null, unless they are named .init and not marked as code.
"$host-objcopy" --rename-section .text=.init,alloc,load,readonly,data,contents "$dll.draft"
mv "$dll.draft" "$output"
