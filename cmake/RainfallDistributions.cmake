# The standard precipitation distributions, which the program reads from its
# own folder at start-up.
set(YVD_RAINFALL_DISTRIBUTIONS ${CMAKE_SOURCE_DIR}/resources/scstabs.xys)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/scstabs.xys
    COMMAND ${CMAKE_COMMAND} -E copy ${YVD_RAINFALL_DISTRIBUTIONS} ${CMAKE_BINARY_DIR}/scstabs.xys
    DEPENDS ${YVD_RAINFALL_DISTRIBUTIONS}
    COMMENT "Copying the rainfall distributions beside the program"
    VERBATIM)
add_custom_target(yvd_rainfall_distributions ALL DEPENDS ${CMAKE_BINARY_DIR}/scstabs.xys)
