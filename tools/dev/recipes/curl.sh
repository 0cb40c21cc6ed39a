# Cross-building libcurl.

host=$1 sources=$2 openssl=$3
flags="-ffunction-sections -fdata-sections"
[[ $host == x86_64-* ]] || flags+=" -fno-asynchronous-unwind-tables"

# SSPI gives NTLM as the logged-on user; the CMake option of that name is tied to Schannel, hence the plain define.
cmake -S "$sources/curl" -B . -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$out" \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$host-gcc-posix" -DCMAKE_RC_COMPILER="$host-windres" \
    -DCMAKE_FIND_ROOT_PATH="/usr/$host;$openssl" -DCMAKE_FIND_ROOT_PATH_MODE_{INCLUDE,LIBRARY,PACKAGE}=ONLY \
    -DCMAKE_C_FLAGS="$flags -DUSE_WINDOWS_SSPI" -DCURL_TARGET_WINDOWS_VERSION=0x0601 \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF -DHTTP_ONLY=ON \
    -DCURL_USE_OPENSSL=ON -DOPENSSL_ROOT_DIR="$openssl" -DOPENSSL_USE_STATIC_LIBS=ON \
    -DCURL_DISABLE_OPENSSL_AUTO_LOAD_CONFIG=ON \
    -DCURL_ZLIB=ON -DZLIB_LIBRARY="/usr/$host/lib/libz.a" -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none \
    -DCURL_USE_LIBPSL=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF -DENABLE_UNIX_SOCKETS=OFF \
    -DCURL_DISABLE_{ALTSVC,DOH,GETOPTIONS,HSTS,MIME,NETRC}=ON
ninja install
