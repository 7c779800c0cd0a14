# Data files the program reads from its own folder: copied there from
# resources/ by one target each.
function(yvd_copy_beside_program file target)
    set(source ${CMAKE_SOURCE_DIR}/resources/${file})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/${file}
        DEPENDS ${source}
        COMMENT "Copying ${file} beside the program"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${CMAKE_BINARY_DIR}/${file})
endfunction()

# The definitions of the online map sources.
yvd_copy_beside_program(OnlineMapSources.xml yvd_online_map_sources)
# The standard precipitation distributions read at start-up.
yvd_copy_beside_program(scstabs.xys yvd_rainfall_distributions)
