# The menus, accelerators, toolbars and command strings: resources/MainResources.txt,
# compiled in as one text. Editing the file re-runs the configuration.
set(YVD_MAIN_RESOURCES_FILE ${CMAKE_SOURCE_DIR}/resources/MainResources.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${YVD_MAIN_RESOURCES_FILE})
file(READ ${YVD_MAIN_RESOURCES_FILE} YVD_MAIN_RESOURCES)
string(FIND "${YVD_MAIN_RESOURCES}" ")yvdres\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${YVD_MAIN_RESOURCES_FILE} must not contain )yvdres\"")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/MainResources.h.in
               ${CMAKE_BINARY_DIR}/generated/MainResources.h @ONLY)
