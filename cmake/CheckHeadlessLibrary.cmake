# Fails when a built headless library needs a window or OpenGL library.
# Usage: cmake -DLIBRARY=<file> -P CheckHeadlessLibrary.cmake
execute_process(COMMAND readelf -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]*\\]" needed "${dynamic}")
foreach(entry ${needed})
    if(entry MATCHES "\\[(libQt6Gui|libQt6Widgets|libQt6OpenGL|libQt6Charts|libQt6PrintSupport|libftgl|libGL|libGLU|libEGL|libOpenGL)[.]")
        message(FATAL_ERROR "${LIBRARY} needs ${CMAKE_MATCH_1}: headless layers may not "
                            "use window or OpenGL libraries")
    endif()
endforeach()
