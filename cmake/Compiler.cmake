# Compiler flags shared by every target.

# ccache, set up so that a fresh clone in another folder still hits the cache:
# paths are rewritten relative to the source root, the working directory is not
# hashed, and -ffile-prefix-map keeps the clone's folder out of the objects.
find_program(YVD_CCACHE ccache)
if(YVD_CCACHE)
    set(launcher ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${YVD_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

add_compile_options(
    -Wall -Wextra
    # Exact predicates and fixtures depend on unfused arithmetic.
    -ffp-contract=off
    -fno-fast-math
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
    -ffile-prefix-map=${CMAKE_BINARY_DIR}/=build/
)

# GCC 12 reports overlapping copies inside std::string concatenation at -O2
# that cannot happen (fixed in GCC 13); the warning would only teach us to
# write strings oddly.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

# Qt's lower-case keywords (signals, slots, emit) are macros that would
# rewrite any code so named wherever a Qt header came first, as it can in a
# unity batch; Qt code writes Q_SIGNALS, Q_SLOTS and Q_EMIT instead.
add_compile_definitions(QT_NO_KEYWORDS)

# Test programs and the program load only the libraries they call.
add_link_options(-Wl,--as-needed)

if(YVD_SANITIZE)
    # A float cast to an integer it cannot hold is undefined, and readers
    # cast numbers taken from files; GCC leaves that check out of "undefined".
    set(sanitize -fsanitize=address,undefined,float-cast-overflow
                 -fno-sanitize-recover=undefined,float-cast-overflow
                 -fno-omit-frame-pointer)
    add_compile_options(${sanitize})
    add_link_options(${sanitize})
endif()

# The fuzz tree (scripts/fuzz.sh): the code is instrumented for libFuzzer's
# coverage, and the fuzz targets link libFuzzer itself (fuzz/CMakeLists.txt).
if(YVD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "YVD_FUZZ needs clang: scripts/fuzz.sh configures it")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
