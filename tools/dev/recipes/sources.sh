# Fetching Debian's sources of OpenSSL and libcurl.

source "$scripts/private_apt.sh"
use_private_apt deb-src bookworm
private_apt source openssl/bookworm curl/bookworm

mv openssl-*/ "$out/openssl"
mv curl-*/ "$out/curl"

# Debian's other patches carry security fixes; this one breaks the 32-bit Windows assembler.
patch -d "$out/openssl" -R -p1 <"$out/openssl/debian/patches/pic.patch"
