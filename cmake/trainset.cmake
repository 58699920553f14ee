# Shared build rules of the suite.

# Our own warning set; third-party code (googletest) is built without it.
function(trainset_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror=switch -Werror=return-type)
endfunction()

# A sanitizer build, in a build folder of its own: TRAINSET_SANITIZE=address,undefined, or thread
# (Qt itself is not instrumented for ThreadSanitizer: run the Qt-free tests, ctest -L core).
set(TRAINSET_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
if(TRAINSET_SANITIZE)
  add_compile_options(-fsanitize=${TRAINSET_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TRAINSET_SANITIZE})
  # GCC's manual warns that sanitizers give false -Wmaybe-uninitialized reports.
  add_compile_options(-Wno-maybe-uninitialized)
  # Fontconfig keeps what it allocates for Qt's font database until the process ends.
  set(trainset_sanitizer_environment
      "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt")
endif()

# GCC 12 at -O3 warns of overlaps in std::string concatenation that cannot occur (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# GoogleTest from the sources Debian ships in /usr/src/googletest: the same tree serves the
# 64-bit build and the -m32 build, for which no prebuilt 32-bit library exists.
if(NOT TARGET gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
include(GoogleTest)

# trainset_discover(target list suffix label environment)
# Registers the tests of `target` with CTest, named with `suffix`, labelled and run in the
# `environment` given (a list of NAME=value). CMake's test discovery passes a property on only up
# to its first list separator, so the environment is set by a script of our own that CTest reads
# after the discovered tests, which it finds under the name `list`.
function(trainset_discover target list suffix label environment)
  gtest_discover_tests(${target}
    TEST_SUFFIX "${suffix}"
    TEST_LIST ${list}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120   # a hung test fails instead of holding up the run
               LABELS ${label})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake)
  file(CONFIGURE OUTPUT ${script} @ONLY CONTENT [[
if(@list@)  # the tests are listed once the test program is built
  set_tests_properties(${@list@} PROPERTIES ENVIRONMENT "@environment@")
endif()
]])
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# trainset_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI [SCREEN_DPIS 144 192]])
# A test executable registered with CTest. GUI tests run offscreen and carry the label "gui",
# the others "core": ctest -L core runs the Qt-free tests. SCREEN_DPIS runs the GUI tests once
# more on a large offscreen screen of each resolution (named test@144dpi), which Qt shows at the
# display scale it takes by itself from the resolution (144 dpi: 1.5).
function(trainset_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;SCREEN_DPIS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  trainset_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(environment TRAINSET_BIN=${CMAKE_BINARY_DIR}/bin ${trainset_sanitizer_environment})
  set(label core)
  if(T_GUI)
    set(label gui)
  endif()
  trainset_discover(${name} ${name}_TESTS "" ${label}
                    "QT_QPA_PLATFORM=offscreen;${environment}")
  foreach(dpi ${T_SCREEN_DPIS})
    set(screen ${CMAKE_BINARY_DIR}/offscreen/screen_${dpi}dpi.json)
    file(CONFIGURE OUTPUT ${screen} @ONLY CONTENT [[
{"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1200,
              "logicalDpi": @dpi@, "logicalBaseDpi": 96}]}
]])
    trainset_discover(${name} ${name}_TESTS_${dpi}dpi "@${dpi}dpi" gui
                      "QT_QPA_PLATFORM=offscreen:configfile=${screen};${environment}")
  endforeach()
endfunction()

# Benchmarks are their own targets, built with the rest but never part of the test run.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)   # Debian ships Google Benchmark for the 64-bit target only
  find_package(benchmark QUIET)
endif()
function(trainset_benchmark name)
  if(NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  trainset_warnings(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# A program of the suite with windows: exports the message hook that orbel looks up at call time.
function(trainset_program target)
  trainset_warnings(${target})
  target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=trainset_show_message)
endfunction()
