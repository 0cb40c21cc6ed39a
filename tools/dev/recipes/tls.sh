# Linking the two TLS libraries.

# They travel inside the installer, so they export, and hold, only what libcurl and we call. That saves a quarter.
host=$1 openssl=$2 curl=$3
ours=(EVP_{aes_{128,192,256}_ecb,CipherInit_ex,CipherUpdate,CIPHER_CTX_{new,free,set_padding},Digest,md5} i2d_X509
    OPENSSL_{init_crypto,sk_num,sk_value} X509_STORE_CTX_{get0_cert,get0_untrusted,set_error}
    SSL_CTX_set_cert_verify_callback)
suffix= decoration=_
[[ $host != x86_64-* ]] || suffix=-x64 decoration=

# symbols KIND LIBRARY: the functions that it defines (T) or calls (U).
symbols() { "$host-nm" "$2" | sed -n "s/^[0-9a-f ]* $1 $decoration//p" | sort -u; }

# link NAME INPUT...: the DLL with those of its functions that the file "wanted" names.
link() {
    local name=$1 dll=$1-3$suffix.dll
    shift
    { echo EXPORTS && symbols T "$openssl/lib/$name.a" | comm -12 - <(sort -u wanted); } >"$name.def"
    "$host-gcc-posix" -shared -s -static-libgcc -Wl,--gc-sections,--dynamicbase,--nxcompat,--no-insert-timestamp \
        -o "$out/bin/$dll" "$name.def" "$openssl/lib/$name.a" "$@" -lws2_32
    # Delay imports: the program starts without the DLLs and binds to the copies that it loads by full path.
    "$host-dlltool" --input-def "$name.def" --dllname "$dll" --output-delaylib "$out/lib/$name.a"
}

mkdir "$out"/{bin,lib}
ln -s "$openssl/include" "$out/include"
{ printf '%s\n' "${ours[@]}" && symbols U "$curl/lib/libcurl.a" && symbols U "$openssl/lib/libssl.a"; } >wanted
link libcrypto "$openssl/lib/dllmain.o" "$openssl/lib/libcrypto.a"
link libssl "$out/bin/libcrypto-3$suffix.dll"
