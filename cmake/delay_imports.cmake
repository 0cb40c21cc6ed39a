# Windows looks for a statically imported DLL beside the executable first, unless it is a KnownDLL or side-by-side. The
# others are therefore delay-imported, and src/base/delay_load.cpp takes them from the system folder. So are DLLs that
# the main page does not need: wininet for the search for a proxy, oleaut32 for the campaign tag's date, ws2_32 for the
# network.

set(delayed_dlls bcrypt crypt32 dwmapi gdiplus msimg32 oleaut32 uxtheme version wininet ws2_32)

set(maker "${PROJECT_SOURCE_DIR}/tools/build/delay_library.sh")
add_library(delay_imports INTERFACE)
foreach(dll IN LISTS delayed_dlls)
    set(library "${PROJECT_BINARY_DIR}/delay/lib${dll}.a")
    if("${maker}" IS_NEWER_THAN "${library}")
        execute_process(COMMAND "${maker}" ${VEXO_HOST} ${dll} "${library}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    target_link_libraries(delay_imports INTERFACE "${library}")
endforeach()

# Nothing refers to the hook by name until the runtime's own, empty one would be taken.
if(VEXO_ARCH STREQUAL "x86")
    target_link_options(delay_imports INTERFACE -Wl,--undefined=___pfnDliNotifyHook2)
else()
    target_link_options(delay_imports INTERFACE -Wl,--undefined=__pfnDliNotifyHook2)
endif()
