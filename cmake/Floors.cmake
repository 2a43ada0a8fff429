# The standard headers that nearly every source needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
set(TARVEL_COMMON_HEADERS <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <vector> <fmt/core.h> <json/value.h>)

function(tarvel_precompiled_headers target)
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # GCC never writes the same precompiled header twice, so ccache is given what went into it instead.
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT
        "@ARGN@ @CMAKE_CXX_COMPILER_VERSION@ @Fmt_VERSION@ @Json_VERSION@ @GTest_VERSION@" @ONLY)
endfunction()
tarvel_precompiled_headers(tarvel_headers ${TARVEL_COMMON_HEADERS})

# tarvel_floor(<name> SOURCES <glob>... [EXCEPT <regex>] [USES <library>...])
# The static library tarvel_<name>, made of the sources that match, in all subfolders.
function(tarvel_floor name)
    cmake_parse_arguments(ARG "" EXCEPT "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SOURCES})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    add_library(tarvel_${name} STATIC ${sources})
    target_link_libraries(tarvel_${name} PUBLIC ${ARG_USES})
    target_precompile_headers(tarvel_${name} REUSE_FROM tarvel_headers)
endfunction()
