# The time-zone table the program reads from its own folder: the date-time
# library's date_time_zonespec.csv, which Debian ships compressed with the
# library's documentation. It is unpacked beside the program and beside the
# test programs.
find_program(YVD_GZIP gzip REQUIRED)
set(YVD_TIME_ZONE_SOURCE
    /usr/share/doc/libboost-date-time1.74-dev/data/date_time_zonespec.csv.gz
    CACHE FILEPATH "The compressed time-zone table of the date-time library")
if(NOT EXISTS ${YVD_TIME_ZONE_SOURCE})
    message(FATAL_ERROR "Time-zone table not found: ${YVD_TIME_ZONE_SOURCE} "
                        "(package libboost-date-time1.74-dev)")
endif()

set(time_zone_tables)
foreach(folder ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests)
    set(table ${folder}/date_time_zonespec.csv)
    add_custom_command(OUTPUT ${table}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${YVD_TIME_ZONE_SOURCE} ${table}.gz
        COMMAND ${YVD_GZIP} -df ${table}.gz
        DEPENDS ${YVD_TIME_ZONE_SOURCE}
        COMMENT "Unpacking the time-zone table into ${folder}"
        VERBATIM)
    list(APPEND time_zone_tables ${table})
endforeach()
add_custom_target(yvd_time_zone_table ALL DEPENDS ${time_zone_tables})
