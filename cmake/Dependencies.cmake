# Outside libraries, found once. Each is wrapped in a yvd:: target so the
# layers name what they use without repeating how it is found.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets Charts PrintSupport Network Test)
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(GDAL 3.6 REQUIRED)
find_package(PROJ 9 REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
find_package(Fontconfig REQUIRED)
# Text in the graphics windows: FreeType outlines through FTGL.
pkg_check_modules(FTGL REQUIRED IMPORTED_TARGET ftgl)
# The keyboard state asked of the X server.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)

# The plain "hdf5" pkg-config name follows an alternative that VTK's dev
# package switches to the MPI build; VTK's libraries and GDAL use the serial
# one, so we name it explicitly.
pkg_check_modules(HDF5_SERIAL REQUIRED IMPORTED_TARGET hdf5-serial)
add_library(yvd_hdf5 INTERFACE)
target_link_libraries(yvd_hdf5 INTERFACE PkgConfig::HDF5_SERIAL)
add_library(yvd::hdf5 ALIAS yvd_hdf5)

# VTK's rendering modules name these targets without finding them; they
# must be seen where VTK's are.
find_package(X11 REQUIRED)
find_package(GLEW REQUIRED)
# Only the VTK modules we use: none of them pulls MPI.
find_package(VTK 9.1 REQUIRED COMPONENTS CommonCore CommonDataModel FiltersCore FiltersVerdict
                                         IOXML)
add_library(yvd_vtk INTERFACE)
target_link_libraries(yvd_vtk INTERFACE VTK::CommonCore VTK::CommonDataModel VTK::FiltersCore
                                        VTK::FiltersVerdict VTK::IOXML)
add_library(yvd::vtk ALIAS yvd_vtk)

# VTK's rendering, for the gl layer only: it draws into our OpenGL context.
set(YVD_VTK_RENDERING_MODULES VTK::RenderingCore VTK::RenderingOpenGL2 VTK::RenderingAnnotation
                              VTK::RenderingFreeType)
find_package(VTK 9.1 REQUIRED COMPONENTS RenderingCore RenderingOpenGL2 RenderingAnnotation
                                         RenderingFreeType)
add_library(yvd_vtk_rendering INTERFACE)
target_link_libraries(yvd_vtk_rendering INTERFACE ${YVD_VTK_RENDERING_MODULES})
add_library(yvd::vtk_rendering ALIAS yvd_vtk_rendering)

if(YVD_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(YVD_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
