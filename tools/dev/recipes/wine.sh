# Preparing Wine to run 32-bit and 64-bit programs.

# Wine finds its loaders relative to its own ntdll.so, so a tree of our own may have a 32-bit loader of our own.
mkdir -p "$out"/{lib/wine,share}
cp /usr/lib/wine/wine64 "$out/lib/wine/wine64"
cp /usr/lib/wine/wineserver64 "$out/lib/wine/wineserver"
ln -s /usr/share/wine "$out/share/wine"
for cpu in x86_64 i386; do
    modules=$out/lib/$cpu-linux-gnu/wine
    mkdir -p "$modules"
    cp -r "/usr/lib/$cpu-linux-gnu/wine/$cpu-unix" "$modules/"
    ln -s /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/i386-linux-gnu/wine/i386-windows "$modules/"
done

if /usr/lib/wine/wine --version; then
    cp /usr/lib/wine/wine "$out/lib/wine/wine"
    exit
fi

# This kernel runs no 32-bit programs, but QEMU does. Debian 12's own QEMU crashes on threaded programs.
source "$scripts/private_apt.sh"
use_private_apt deb bookworm-backports
private_apt download qemu-user/bookworm-backports
dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x ./usr/bin/qemu-i386
mv usr/bin/qemu-i386 "$out/lib/wine/"
cp /usr/lib/wine/wine "$out/lib/wine/wine32.elf"
# Without -0, Wine takes wine32.elf for its loader and no child process starts.
cat >"$out/lib/wine/wine" <<'LOADER'
#!/bin/sh
exec "${0%/*}/qemu-i386" -0 "$0" "${0%/*}/wine32.elf" "$@"
LOADER
chmod +x "$out/lib/wine/wine"
