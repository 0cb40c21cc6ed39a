if (($#)); then
    settings=$(realpath -e "$1") || fail "there is no settings file $1"
fi

for arch in "${archs[@]}"; do
    build "$arch" VexoInstaller
    say "Made build/$arch/VexoInstaller.exe"
done
