# The standard headers that nearly every file needs; they are precompiled.
set(TARLOW_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Adds every source in and below the calling folder to a target, but for the subfolders named after EXCEPT.
function(tarlow_add_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "" EXCEPT)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(subfolder IN LISTS folder_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${subfolder}/")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Declares a library whose headers are included from `root`.
function(tarlow_library target root)
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${root})
    target_precompile_headers(${target} PRIVATE ${TARLOW_STANDARD_HEADERS})
endfunction()
