set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/tools/build/cached_compile.sh")

add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

set(flags -Wall -Wextra -Werror -Wnon-virtual-dtor -Wold-style-cast -Wsuggest-override -Wno-missing-field-initializers)
# GCC 12 sees overlaps and overruns in std::string and std::vector, and unset values in std::optional, that are not there.
list(APPEND flags -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
# Every processor that runs 64-bit Windows has SSE2, and with it both builds round alike.
list(APPEND flags -msse2 -mfpmath=sse)

add_link_options(-static -Wl,--dynamicbase,--nxcompat,--no-insert-timestamp)

if(VEXO_TESTS)
    list(APPEND flags -Og -g1 -fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    list(APPEND flags -Os -ffunction-sections -fdata-sections)
    add_compile_definitions(NDEBUG)
    # The linker alone cannot drop a function that has unwind data; optimising at link time saves a fifth of the code.
    # With constructors that share a body, MinGW's would then see some defined twice.
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    list(APPEND flags -fno-declone-ctor-dtor)
    add_link_options(-s -Wl,--gc-sections)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${flags}>")

# The program is optimised for size, but for these inner loops.
set(hot_sources
    src/imaging/blur/gaussian_blur.cpp
    src/imaging/png/codec/crc64.cpp
    src/imaging/png/codec/pixel_buffer.cpp
    src/imaging/png/codec/row_conversion.cpp
    src/imaging/png/codec/row_filters.cpp
    src/imaging/png/compositor.cpp
    src/engine/digest/md5.cpp
)
if(NOT VEXO_TESTS)
    set_source_files_properties(${hot_sources} PROPERTIES COMPILE_OPTIONS -O3 SKIP_PRECOMPILE_HEADERS ON)
endif()
