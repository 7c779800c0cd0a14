# The one table that maps source folders to layers.
#
# Each row is a folder relative to src/ and its layer; the longest matching
# folder wins. Besides, a folder named ui/ anywhere belongs at least to the ui
# layer and a folder named gl/ at least to the gl layer, so a subsystem keeps
# its windows and its drawing next to its logic.
set(YVD_LAYER_TABLE
    platform        platform
    Shared1/opengl  gl
    Shared1/mfc     ui
    Shared1/qt      ui
    app             app
    .               core)

# Lowest first: a layer may include and link only layers at or below it.
set(YVD_LAYERS platform core gl ui app)

# What each layer may link besides the layer below it.
set(YVD_LAYER_LINKS_platform Threads::Threads Boost::headers PkgConfig::UUID)
set(YVD_LAYER_LINKS_core Qt6::Core yvd::hdf5 GDAL::GDAL PROJ::proj ZLIB::ZLIB Fontconfig::Fontconfig
                         PkgConfig::MINIZIP yvd::vtk)
set(YVD_LAYER_LINKS_gl OpenGL::GL OpenGL::GLU OpenGL::EGL PkgConfig::FTGL yvd::vtk_rendering)
set(YVD_LAYER_LINKS_ui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Charts Qt6::PrintSupport
                       Qt6::Network PkgConfig::XCB)

# Libraries the headless layers must never link, directly or through others.
set(YVD_WINDOW_LIBRARIES Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Charts Qt6::PrintSupport PkgConfig::XCB OpenGL::GL
                         OpenGL::GLU OpenGL::EGL OpenGL::OpenGL)

function(yvd_layer_rank layer out)
    list(FIND YVD_LAYERS ${layer} rank)
    if(rank LESS 0)
        message(FATAL_ERROR "Unknown layer '${layer}'")
    endif()
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

# Layer of a path relative to src/ (a file or a folder).
function(yvd_layer_of relpath out)
    set(best_layer core)
    set(best_length -1)
    set(table ${YVD_LAYER_TABLE})
    while(table)
        list(POP_FRONT table folder layer)
        if(folder STREQUAL ".")
            set(length 0)
        elseif(relpath STREQUAL folder OR relpath MATCHES "^${folder}/")
            string(LENGTH "${folder}" length)
        else()
            continue()
        endif()
        if(length GREATER best_length)
            set(best_length ${length})
            set(best_layer ${layer})
        endif()
    endwhile()
    yvd_layer_rank(${best_layer} rank)
    foreach(sub gl ui)
        yvd_layer_rank(${sub} sub_rank)
        if("/${relpath}/" MATCHES "/${sub}/" AND sub_rank GREATER rank)
            set(best_layer ${sub})
            set(rank ${sub_rank})
        endif()
    endforeach()
    set(${out} ${best_layer} PARENT_SCOPE)
endfunction()

# Sources under src/ grouped by layer: sets YVD_SOURCES_<layer> in the caller.
# Files that run boost.geometry overlays (union, difference) themselves.
set(YVD_BOOST_OVERLAY_SOURCES ${CMAKE_SOURCE_DIR}/src/zylng/meshing/detail/MeIntersectPolys.cpp)

function(yvd_collect_layer_sources)
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
         RELATIVE ${CMAKE_SOURCE_DIR}/src
         ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
    foreach(layer ${YVD_LAYERS})
        set(sources_${layer})
    endforeach()
    foreach(file ${all_sources})
        yvd_layer_of(${file} layer)
        list(APPEND sources_${layer} ${CMAKE_SOURCE_DIR}/src/${file})
    endforeach()
    foreach(layer ${YVD_LAYERS})
        set(YVD_SOURCES_${layer} ${sources_${layer}} PARENT_SCOPE)
    endforeach()
    set(YVD_ALL_SOURCES ${all_sources} PARENT_SCOPE)
endfunction()

# The link closure of a target, following yvd layer targets and imported
# targets' INTERFACE_LINK_LIBRARIES.
function(yvd_link_closure target out)
    set(seen)
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        get_target_property(aliased ${current} ALIASED_TARGET)
        if(aliased)
            list(APPEND links ${aliased})
        endif()
        foreach(link ${links})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            list(APPEND pending ${link})
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(yvd_check_headless target)
    yvd_link_closure(${target} closure)
    foreach(forbidden ${YVD_WINDOW_LIBRARIES})
        if(forbidden IN_LIST closure)
            message(FATAL_ERROR "Layer target ${target} links ${forbidden}; the headless "
                                "layers may not use window or OpenGL libraries.")
        endif()
    endforeach()
    # The link graph can hide a dependency behind a plain file name, so the
    # built library's own needs are checked too.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=$<TARGET_FILE:${target}>
                -P ${CMAKE_SOURCE_DIR}/cmake/CheckHeadlessLibrary.cmake
        VERBATIM)
endfunction()

# Builds one target per layer. A layer without sources yet is an interface
# target, so the ones above can link it all the same.
function(yvd_add_layers)
    yvd_collect_layer_sources()
    set(below)
    set(shared_layers)
    foreach(layer platform core gl ui)
        set(target yvd_${layer})
        if(YVD_SOURCES_${layer})
            add_library(${target} SHARED ${YVD_SOURCES_${layer}})
            list(APPEND shared_layers ${target})
            set(scope PUBLIC)
        else()
            add_library(${target} INTERFACE)
            set(scope INTERFACE)
        endif()
        target_link_libraries(${target} ${scope} ${below} ${YVD_LAYER_LINKS_${layer}})
        if(layer STREQUAL "platform")
            target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR}/src
                                                          ${CMAKE_BINARY_DIR}/generated)
        endif()
        if(layer STREQUAL "core" OR layer STREQUAL "ui")
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
        endif()
        if(layer STREQUAL "gl" AND YVD_SOURCES_${layer})
            # VTK's object factories put its OpenGL classes behind vtkRenderer::New.
            vtk_module_autoinit(TARGETS ${target} MODULES ${YVD_VTK_RENDERING_MODULES})
        endif()
        if(YVD_SOURCES_${layer})
            yvd_precompile(${target} ${layer})
        endif()
        set(below ${target})
    endforeach()

    # boost.geometry 1.74 leaves its overlay rescaling factor unset for empty
    # inputs, and GCC 12 reports that at -O3 wherever a union or difference is
    # inlined. The warning lands on boost's header, whose first inclusion in a
    # batch decides where it is reported, so these files build alone with
    # that one warning off.
    set_source_files_properties(${YVD_BOOST_OVERLAY_SOURCES} PROPERTIES
        SKIP_UNITY_BUILD_INCLUSION ON COMPILE_OPTIONS -Wno-maybe-uninitialized)

    # Bitmaps the windows load by resource id ("bitmaps:<id>.bmp").
    target_sources(yvd_ui PRIVATE ${CMAKE_SOURCE_DIR}/resources/bitmaps.qrc)
    set_target_properties(yvd_ui PROPERTIES AUTORCC ON)

    yvd_check_headless(yvd_platform)
    yvd_check_headless(yvd_core)

    add_executable(yvd ${YVD_SOURCES_app})
    target_link_libraries(yvd PRIVATE yvd_ui)
    set_target_properties(yvd PROPERTIES AUTOMOC ON)

    # Lower layers may not include a higher layer's headers.
    set(stamp ${CMAKE_BINARY_DIR}/layer-includes.stamp)
    list(TRANSFORM YVD_ALL_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/ OUTPUT_VARIABLE absolute)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}/src
                -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        DEPENDS ${absolute} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
                ${CMAKE_SOURCE_DIR}/cmake/Layers.cmake
        COMMENT "Checking that no layer includes a higher layer's header"
        VERBATIM)
    add_custom_target(yvd_layer_check ALL DEPENDS ${stamp})

    # No function or variable is defined in two layers.
    set(definitions_stamp ${CMAKE_BINARY_DIR}/one-definition.stamp)
    set(layer_files)
    foreach(target ${shared_layers})
        list(APPEND layer_files $<TARGET_FILE:${target}>)
    endforeach()
    add_custom_command(OUTPUT ${definitions_stamp}
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-one-definition.sh ${definitions_stamp}
                ${layer_files}
        DEPENDS ${shared_layers} ${CMAKE_SOURCE_DIR}/scripts/check-one-definition.sh
        COMMENT "Checking that no function or variable is defined in two layers"
        VERBATIM)
    add_custom_target(yvd_definition_check ALL DEPENDS ${definitions_stamp})
endfunction()
