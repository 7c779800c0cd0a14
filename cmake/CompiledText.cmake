# A text file compiled in: its contents become the variable of the template
# (a raw string closed by the delimiter), written to generated/<header>.
# Editing the file re-runs the configuration.
function(yvd_compiled_text file delimiter variable template header)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(READ ${file} contents)
    string(FIND "${contents}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${file} must not contain )${delimiter}\"")
    endif()
    set(${variable} "${contents}")
    configure_file(${template} ${CMAKE_BINARY_DIR}/generated/${header} @ONLY)
endfunction()
