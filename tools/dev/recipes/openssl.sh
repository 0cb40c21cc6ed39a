# Cross-building OpenSSL.

host=$1 sources=$2
target=mingw suffix=
[[ $host != x86_64-* ]] || target=mingw64 suffix=-x64

# An elevated program must read no configuration and load no code from disk.
closed=(no-autoload-config no-module no-engine no-dso no-legacy no-ui-console)
# The libraries travel inside the installer, so everything that HTTPS does not use stays out.
unused=(no-{tests,aria,bf,blake2,camellia,cast,cmac,cmp,cms,comp,ct,dgram,dsa,dtls,ec2m,err,filenames,gost,idea,mdc2}
    no-{nextprotoneg,ocb,psk,rc2,rc4,rc5,rfc3779,rmd160,scrypt,seed,siphash,siv,sm2,sm3,sm4,srp,srtp,ssl-trace,ssl3,ts}
    no-whirlpool)

CC=gcc-posix perl "$sources/openssl/Configure" "$target" shared "--cross-compile-prefix=$host-" --prefix="$out" \
    --libdir=lib --openssldir=/nonexistent "${closed[@]}" "${unused[@]}" -Os -static-libgcc -D_WIN32_WINNT=0x0601 \
    -Wl,--dynamicbase,--nxcompat
make -j"$(nproc)" build_libs
make install_dev

rm -rf "$out"/{bin,lib}/*
for library in crypto ssl; do
    dll=lib$library-3$suffix.dll
    "$host-strip" -o "$out/bin/$dll" "$dll"
    # Delay imports: the program starts without the DLLs and binds to the copies that it loads by full path.
    "$host-dlltool" --input-def "lib$library.def" --dllname "$dll" --output-delaylib "$out/lib/lib$library.a"
done
