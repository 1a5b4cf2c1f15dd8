# Build helpers shared by src/, tests/, bench/ and tools/.

add_library(tankyard_warnings INTERFACE)
target_compile_options(tankyard_warnings INTERFACE -Wall -Wextra -Wpedantic)
# GCC 12 at -O3 reports an overlapping copy inside std::string's operator+ that cannot happen
# (a known false positive of its -Wrestrict, fixed in GCC 13); "+" + std::to_string(n) is enough
# to set it off, so it would turn ordinary string building into build failures.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tankyard_warnings INTERFACE -Wno-restrict)
endif()
if(TANKYARD_WARNINGS_AS_ERRORS)
  target_compile_options(tankyard_warnings INTERFACE -Werror)
endif()

# tankyard_module(<folder> [DEPS <folder>...] [LIBS <target>...])
#
# One static library per subsystem folder below src/, named tankyard_<folder> with "/" turned
# into "_" (ui/shops -> tankyard_ui_shops). It compiles every .cpp below the folder. A module
# sees only the modules it names in DEPS, so the linker enforces the layering.
function(tankyard_module folder)
  cmake_parse_arguments(MOD "" "" "DEPS;LIBS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    message(STATUS "Module ${folder} has no sources yet; skipped")
    return()
  endif()
  add_library(tankyard_${name} STATIC ${sources})
  target_include_directories(tankyard_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(tankyard_${name} PRIVATE tankyard_warnings)
  foreach(dep IN LISTS MOD_DEPS)
    string(REPLACE "/" "_" dep_name "${dep}")
    target_link_libraries(tankyard_${name} PUBLIC tankyard_${dep_name})
  endforeach()
  if(MOD_LIBS)
    target_link_libraries(tankyard_${name} PUBLIC ${MOD_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY TANKYARD_CORE_MODULES tankyard_${name})
endfunction()

# tankyard_test(<name> [SOURCES <file>...] LIBS <target>...)
#
# A GoogleTest executable tankyard_<name>_tests from the .cpp files directly in the calling folder
# (subfolders declare their own executables), or from SOURCES when given, registered with CTest
# test by test. Its main is the tests' own (tests/support/TestMain.cpp): a test fails on an error
# line it logs without declaring it with ExpectErrorLog. TANKYARD_SOURCE_DIR and
# TANKYARD_BINARY_DIR are defined for tests that need files of the tree.
function(tankyard_test name)
  cmake_parse_arguments(TST "" "" "SOURCES;LIBS" ${ARGN})
  if(TST_SOURCES)
    set(sources ${TST_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(tankyard_${name}_tests ${sources})
  target_link_libraries(tankyard_${name}_tests PRIVATE ${TST_LIBS} tankyard_test_support
    GTest::gtest GTest::gmock tankyard_warnings)
  target_include_directories(tankyard_${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(tankyard_${name}_tests PRIVATE
    TANKYARD_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TANKYARD_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Cases are named by their name generators; printing their parameters into the CTest name
  # would put addresses there, and the names would change on every build.
  gtest_discover_tests(tankyard_${name}_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 600)
endfunction()

# tankyard_bench(<name> LIBS <target>...): a Google Benchmark executable bench_<name> from the
# calling folder's <name>.cpp (or every .cpp in the folder <name>/).
function(tankyard_bench name)
  cmake_parse_arguments(BEN "" "" "LIBS" ${ARGN})
  if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  else()
    set(sources "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp")
  endif()
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE ${BEN_LIBS} benchmark::benchmark tankyard_warnings)
  # Benchmarks share the tests' small helpers (tests/support/).
  target_include_directories(bench_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
endfunction()
