# The menus, accelerators, toolbars and command strings:
# resources/MainResources.txt, compiled in as one text.
include(CompiledText)
yvd_compiled_text(${CMAKE_SOURCE_DIR}/resources/MainResources.txt yvdres YVD_MAIN_RESOURCES
                  ${CMAKE_SOURCE_DIR}/cmake/MainResources.h.in MainResources.h)
