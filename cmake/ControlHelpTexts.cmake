# The built-in table of status-bar help texts: resources/ControlHelpTexts.txt,
# compiled in as one text. Editing the file re-runs the configuration.
set(YVD_CONTROL_HELP_TEXTS_FILE ${CMAKE_SOURCE_DIR}/resources/ControlHelpTexts.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${YVD_CONTROL_HELP_TEXTS_FILE})
file(READ ${YVD_CONTROL_HELP_TEXTS_FILE} YVD_CONTROL_HELP_TEXTS)
string(FIND "${YVD_CONTROL_HELP_TEXTS}" ")yvdhelp\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${YVD_CONTROL_HELP_TEXTS_FILE} must not contain )yvdhelp\"")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/ControlHelpTexts.h.in
               ${CMAKE_BINARY_DIR}/generated/ControlHelpTexts.h @ONLY)
