# Cross-building OpenSSL.

host=$1 sources=$2
flags=(-Os -ffunction-sections -fdata-sections -D_WIN32_WINNT=0x0601)
if [[ $host == x86_64-* ]]; then
    target=mingw64
else
    # No exception passes through the library, and only 64-bit Windows wants the tables all the same.
    target=mingw flags+=(-fno-asynchronous-unwind-tables)
fi

# An elevated program must read no configuration and load no code from disk.
closed=(no-autoload-config no-module no-engine no-dso no-legacy no-ui-console)
# The libraries travel inside the installer, so everything that HTTPS does not use stays out.
unused=(no-{tests,aria,bf,blake2,camellia,cast,cmac,cmp,cms,comp,ct,dgram,dsa,dtls,ec2m,err,filenames,gost,idea,mdc2}
    no-{nextprotoneg,ocb,psk,rc2,rc4,rc5,rfc3779,rmd160,scrypt,seed,siphash,siv,sm2,sm3,sm4,srp,srtp,ssl-trace,ssl3,ts}
    no-whirlpool)

CC=gcc-posix perl "$sources/openssl/Configure" "$target" no-shared "--cross-compile-prefix=$host-" --prefix="$out" \
    --libdir=lib --openssldir=/nonexistent "${closed[@]}" "${unused[@]}" "${flags[@]}"
make -j"$(nproc)" build_libs
make install_dev

# For the DLL that tls.sh links: this frees what each ending thread has left in the library.
"$host-gcc-posix" "${flags[@]}" -Iinclude -I"$sources/openssl"{,/include} -c "$sources/openssl/crypto/dllmain.c" \
    -o "$out/lib/dllmain.o"
