# What keeps a cold build cheap as the code grows; docs/ARCHITECTURE.md says
# how to keep it so, and scripts/build-cost.sh measures it.

# Unity builds: each target's sources compile in batches, so the headers they
# share are read and their templates instantiated once per batch rather than
# once per file.
option(YVD_UNITY_BUILD "Compile each target's sources in batches" ON)
set(YVD_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
if(YVD_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE ${YVD_UNITY_BATCH_SIZE})
    # A batch includes its sources, so GCC judges their test fixtures in
    # anonymous namespaces as if they stood in a header.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-subobject-linkage)
    endif()
endif()

# Precompiled headers: the standard library and the outside headers that many
# files of a layer include, compiled once per layer.
option(YVD_PRECOMPILED_HEADERS "Precompile the headers most files include" ON)

set(YVD_PCH_std
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <functional> <limits> <map> <memory> <optional> <set> <sstream> <stdexcept> <string>
    <string_view> <utility> <vector>)
# Only layers of many batches: for a handful the header costs more than it
# saves (the ui layer's, with Qt Widgets, did not pay at three batches).
set(YVD_PCH_core ${YVD_PCH_std})

function(yvd_precompile target layer)
    if(YVD_PRECOMPILED_HEADERS AND YVD_PCH_${layer})
        target_precompile_headers(${target} PRIVATE ${YVD_PCH_${layer}})
    endif()
endfunction()

# A faster linker where one is installed; both work with the sanitizers.
find_program(YVD_MOLD mold)
find_program(YVD_LLD ld.lld)
if(YVD_MOLD)
    set(default_linker mold)
elseif(YVD_LLD)
    set(default_linker lld)
else()
    set(default_linker bfd)
endif()
set(YVD_LINKER ${default_linker} CACHE STRING "Linker: mold, lld or bfd")
add_link_options(-fuse-ld=${YVD_LINKER})
