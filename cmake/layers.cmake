# Nearly every file reads these; reading them once a library cuts the build's time to a third.
set(VEXO_COMMON_HEADERS
    <winsock2.h> <windows.h> <algorithm> <array> <atomic> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <thread> <unordered_map> <variant> <vector>)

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
    target_precompile_headers(vexo_${name} PRIVATE ${VEXO_COMMON_HEADERS})
    list(TRANSFORM layer_USES PREPEND vexo_)
    target_link_libraries(vexo_${name} PUBLIC ${layer_USES} ${layer_LINKS})
endfunction()
