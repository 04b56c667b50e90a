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

# quorvale_library(NAME SOURCES files... [HEADERS precompiled] [USES public libraries...] [PRIVATE libraries...])
function(quorvale_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "HEADERS" "SOURCES;USES;PRIVATE")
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
