# The definitions of the online map sources, which the program reads from its
# own folder.
set(YVD_ONLINE_MAP_SOURCES ${CMAKE_SOURCE_DIR}/resources/OnlineMapSources.xml)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/OnlineMapSources.xml
    COMMAND ${CMAKE_COMMAND} -E copy ${YVD_ONLINE_MAP_SOURCES} ${CMAKE_BINARY_DIR}/OnlineMapSources.xml
    DEPENDS ${YVD_ONLINE_MAP_SOURCES}
    COMMENT "Copying the online map sources beside the program"
    VERBATIM)
add_custom_target(yvd_online_map_sources ALL DEPENDS ${CMAKE_BINARY_DIR}/OnlineMapSources.xml)
