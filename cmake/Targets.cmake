# Only other people's headers are precompiled, so no layer sees another through them.
set(QUORVALE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <nlohmann/json_fwd.hpp>)

# Makes an empty library NAME that only holds a precompiled header of HEADERS for others to reuse.
function(quorvale_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Sets VARIABLE to every source file below the given folders.
function(quorvale_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Replaces the sources in VARIABLE with one file for each folder that includes that folder's sources. Most of a small
# file's compile time goes into its headers, so this builds about three times as fast; in return, the file-local names
# of a folder must differ. CMake's own unity builds would write absolute paths, which ccache cannot share.
function(quorvale_join_by_folder variable prefix)
    set(units "")
    foreach(source IN LISTS ${variable})
        cmake_path(ABSOLUTE_PATH source NORMALIZE)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} unit)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        string(APPEND text_${unit} "#include \"${source}\" // NOLINT(bugprone-suspicious-include)\n")
        list(APPEND units ${unit})
    endforeach()
    list(REMOVE_DUPLICATES units)
    set(joined "")
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${prefix}_${unit}.cpp CONTENT "${text_${unit}}")
        list(APPEND joined ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_${unit}.cpp)
    endforeach()
    set(${variable} ${joined} PARENT_SCOPE)
endfunction()

# quorvale_library(NAME SOURCES files... [HEADERS precompiled] [USES public libraries...] [PRIVATE libraries...])
function(quorvale_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "HEADERS" "SOURCES;USES;PRIVATE")
    quorvale_join_by_folder(ARG_SOURCES ${name})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_HEADERS)
        target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
    endif()
endfunction()

# Makes the test program NAME_tests from the sources below the current folder.
function(quorvale_tests name)
    quorvale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} gmock gtest_main gtest)
    target_precompile_headers(${name}_tests REUSE_FROM test_headers)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${name}.)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(quorvale_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
