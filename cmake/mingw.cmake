# Cross-compiles for Windows with Debian's MinGW-w64. VEXO_ARCH is x86 or x64.

set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXO_ARCH)
if(VEXO_ARCH STREQUAL "x86")
    set(VEXO_HOST i686-w64-mingw32)
else()
    set(VEXO_HOST x86_64-w64-mingw32)
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER ${VEXO_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${VEXO_HOST}-windres)
