# vexo_precompile(NAME [HEADER...])
#
# A precompiled header for other targets to reuse: what nearly every file reads, and the given headers.
function(vexo_precompile name)
    set(headers <winsock2.h> <windows.h> <algorithm> <array> <atomic> <chrono> <cmath> <functional> <map> <memory>
        <mutex> <optional> <span> <string> <thread> <unordered_map> <variant> <vector> ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${headers})
    # No two runs of GCC write the same file, so ccache is given the list to know it by.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${headers}")
endfunction()

vexo_precompile(common_headers)

# vexo_layer(NAME [USES layer...] [LINKS library...])
#
# The library vexo_NAME, of everything under src/NAME. Its build fails when a file includes a layer that USES lacks.
function(vexo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LINKS")
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")

    set(checker "${PROJECT_SOURCE_DIR}/tools/build/check_includes.py")
    add_custom_command(OUTPUT ${name}.checked
        COMMAND ${VEXO_PYTHON} "${checker}" "${folder}" ${layer_USES}
        COMMAND touch ${name}.checked
        DEPENDS ${files} "${checker}"
        COMMENT "Checking the includes of ${name}")

    list(REMOVE_ITEM files "${folder}/main.cpp")
    add_library(vexo_${name} STATIC ${files} ${name}.checked)
    set_target_properties(vexo_${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON VEXO_USES "${layer_USES}")
    target_include_directories(vexo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_precompile_headers(vexo_${name} REUSE_FROM common_headers)
    list(TRANSFORM layer_USES PREPEND vexo_)
    target_link_libraries(vexo_${name} PUBLIC ${layer_USES} ${layer_LINKS})
endfunction()
