# The built-in table of status-bar help texts: resources/ControlHelpTexts.txt,
# compiled in as one text.
include(CompiledText)
yvd_compiled_text(${CMAKE_SOURCE_DIR}/resources/ControlHelpTexts.txt yvdhelp
                  YVD_CONTROL_HELP_TEXTS ${CMAKE_SOURCE_DIR}/cmake/ControlHelpTexts.h.in
                  ControlHelpTexts.h)
