# vexo_embed(TARGET FILE...)
#
# Embeds each file in TARGET as an RCDATA resource, named by the file's upper-case name without its ending.
function(vexo_embed target)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}.rc")
    set(lines "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file STEM name)
        string(TOUPPER "${name}" name)
        # The statement in front keeps windres from joining this name to the path before it.
        string(APPEND lines "LANGUAGE 0, 0\n\"${name}\" RCDATA \"${file}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT "${script}" CONTENT "${lines}")
    target_sources(${target} PRIVATE "${script}")
    set_source_files_properties("${script}" TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${ARGN}")
endfunction()

# vexo_identify(TARGET LEVEL)
#
# Gives an executable the icon, the version information and the manifest, which asks for that execution level.
function(vexo_identify target level)
    set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
    set(icon "${PROJECT_SOURCE_DIR}/resources/images/app.ico")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_identity.rc")
    string(REPLACE "." "," numbers "${PROJECT_VERSION}")
    configure_file("${PROJECT_SOURCE_DIR}/resources/manifest.xml.in" "${manifest}" @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/resources/identity.rc.in" "${script}" @ONLY)
    target_sources(${target} PRIVATE "${script}")
    set_source_files_properties("${script}" PROPERTIES OBJECT_DEPENDS "${manifest};${icon}")
endfunction()

set(generated "${PROJECT_BINARY_DIR}/resources")
file(MAKE_DIRECTORY "${generated}")

set(checker "${PROJECT_SOURCE_DIR}/tools/build/check_settings.py")
add_custom_command(OUTPUT "${generated}/settings.ini"
    COMMAND ${VEXO_PYTHON} "${checker}" "${VEXO_SETTINGS}" "${generated}/settings.ini"
    DEPENDS "${VEXO_SETTINGS}" "${checker}"
    COMMENT "Checking the settings")

set(compiler "${PROJECT_SOURCE_DIR}/tools/build/compile_languages.py")
file(GLOB translations CONFIGURE_DEPENDS resources/languages/*.ini)
list(TRANSFORM translations REPLACE ".*/" "${generated}/languages/" OUTPUT_VARIABLE languages)
add_custom_command(OUTPUT ${languages}
    COMMAND ${VEXO_PYTHON} "${compiler}" "${PROJECT_SOURCE_DIR}/resources/languages" "${generated}/languages"
    DEPENDS ${translations} "${compiler}"
    COMMENT "Checking the language tables")

set(packer "${PROJECT_SOURCE_DIR}/tools/build/pack_library.py")
file(GLOB crypto_dll "${VEXO_OPENSSL}/bin/libcrypto-*.dll")
file(GLOB ssl_dll "${VEXO_OPENSSL}/bin/libssl-*.dll")
set(tls_libraries "${generated}/lib1.bin" "${generated}/lib2.bin")
add_custom_command(OUTPUT ${tls_libraries}
    COMMAND ${VEXO_PYTHON} "${packer}" "${crypto_dll}" "${generated}/lib1.bin"
    COMMAND ${VEXO_PYTHON} "${packer}" "${ssl_dll}" "${generated}/lib2.bin"
    DEPENDS "${crypto_dll}" "${ssl_dll}" "${packer}"
    COMMENT "Packing the TLS libraries")

file(GLOB pictures CONFIGURE_DEPENDS resources/images/*.png resources/images/*.gif)
file(GLOB forms CONFIGURE_DEPENDS resources/forms/*)

# What the program carries. The tests and benchmarks carry it too.
add_library(vexo_resources OBJECT)
set_target_properties(vexo_resources PROPERTIES LINKER_LANGUAGE CXX)
vexo_embed(vexo_resources "${generated}/settings.ini" ${tls_libraries} ${languages} ${pictures} ${forms})
