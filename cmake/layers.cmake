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

# vexo_layer(NAME [USES layer...] [FOLDERS "folder [lower folder...]"...] [LINKS library...])
#
# The library vexo_NAME, of everything under src/NAME. Its build fails when a file includes a layer that USES lacks, or
# when a file in one of the FOLDERS of the layer includes from another of its folders that is not named after it.
function(vexo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;FOLDERS;LINKS")
    set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")

    set(script "${PROJECT_SOURCE_DIR}/tools/build/check_includes.py")
    set(checker ${VEXO_PYTHON} "${script}" "${PROJECT_SOURCE_DIR}/src")
    set(checks COMMAND ${checker} ${name} ${layer_USES})
    foreach(inner IN LISTS layer_FOLDERS)
        separate_arguments(inner)
        list(TRANSFORM inner PREPEND "${name}/")
        list(APPEND checks COMMAND ${checker} ${inner} ${layer_USES})
    endforeach()
    add_custom_command(OUTPUT ${name}.checked
        ${checks}
        COMMAND touch ${name}.checked
        DEPENDS ${files} "${script}"
        COMMENT "Checking the includes of ${name}")

    list(REMOVE_ITEM files "${folder}/main.cpp")
    add_library(vexo_${name} STATIC ${files} ${name}.checked)
    set_target_properties(vexo_${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON VEXO_USES "${layer_USES}")
    target_include_directories(vexo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_precompile_headers(vexo_${name} REUSE_FROM common_headers)
    list(TRANSFORM layer_USES PREPEND vexo_)
    target_link_libraries(vexo_${name} PUBLIC ${layer_USES} ${layer_LINKS})
endfunction()
