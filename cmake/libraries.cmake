# The libraries of others. ./dev cross-builds OpenSSL and libcurl and links them into build/toolchain.

set(VEXO_OPENSSL "${PROJECT_SOURCE_DIR}/build/toolchain/${VEXO_ARCH}/openssl")
set(VEXO_CURL "${PROJECT_SOURCE_DIR}/build/toolchain/${VEXO_ARCH}/curl")
if(NOT EXISTS "${VEXO_OPENSSL}" OR NOT EXISTS "${VEXO_CURL}")
    message(FATAL_ERROR "OpenSSL and libcurl are not built yet: run ./dev build")
endif()

# Debian's Python modules belong to this interpreter, which need not be the first on the path.
set(VEXO_PYTHON /usr/bin/python3 -B)

add_library(zlib INTERFACE IMPORTED)
target_compile_definitions(zlib INTERFACE ZLIB_CONST)
target_link_libraries(zlib INTERFACE "/usr/${VEXO_HOST}/lib/libz.a")

add_library(openssl INTERFACE IMPORTED)
target_include_directories(openssl INTERFACE "${VEXO_OPENSSL}/include")
target_link_libraries(openssl INTERFACE "${VEXO_OPENSSL}/lib/libssl.a" "${VEXO_OPENSSL}/lib/libcrypto.a")

add_library(curl STATIC IMPORTED)
set_target_properties(curl PROPERTIES IMPORTED_LOCATION "${VEXO_CURL}/lib/libcurl.a")
target_include_directories(curl INTERFACE "${VEXO_CURL}/include")
target_compile_definitions(curl INTERFACE CURL_STATICLIB)
target_link_libraries(curl INTERFACE openssl zlib delay_imports)

# Only this one folder of the host's headers may be seen by the cross-compiler.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/json")
file(CREATE_LINK /usr/include/nlohmann "${PROJECT_BINARY_DIR}/json/nlohmann" SYMBOLIC)
add_library(json INTERFACE IMPORTED)
target_include_directories(json INTERFACE "${PROJECT_BINARY_DIR}/json")
target_compile_definitions(json INTERFACE JSON_NO_IO JSON_HAS_FILESYSTEM=0 JSON_HAS_EXPERIMENTAL_FILESYSTEM=0)
