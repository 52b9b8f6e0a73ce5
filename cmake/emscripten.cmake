# The WebAssembly build, configured with `emcmake cmake -B build/web`: the
# layers, the page's module in build/web/site/, and the engine, form, io,
# session and quote test suites, which ctest runs under node.
#
# Included before the project's warning options, so that GoogleTest (built
# here from Debian's sources) is compiled without them.

# The page's module must stay small to download: it and the libraries it
# links are optimised for size, across all of them at link time
# (MEVROLT_PAGE_OPTIONS, given to those targets in web/). The test suites link
# the same library code; their own code is an ordinary optimised build, and
# they are linked at -O1: binaryen's size passes and link-time optimisation at
# -Oz cost every test program more than compiling it.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O1")
set(MEVROLT_PAGE_OPTIONS -Oz -flto)

# The tests check that misuse throws, and the settings document reports a bad
# link by exception; emscripten leaves exceptions out unless asked. WebAssembly's
# own exceptions (Chromium and node 20 have them) cost far less code than
# emscripten's JavaScript ones, and no code here asks for a type at run time:
# together they keep the page's module some 5 KB smaller.
add_compile_options(-fwasm-exceptions -fno-rtti)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# emcc runs its JavaScript optimiser under node, which needs acorn from the
# folder where Debian installs node modules; set for every link, whoever
# starts the build.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# ctest runs each test program under node. This emscripten's node support
# loads the .wasm with fetch when node has one, which cannot read files.
find_program(MEVROLT_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MEVROLT_NODE} --no-experimental-fetch)

# RapidJSON, which the page's documents need, comes in through
# cmake/header_only_libraries.cmake (io/), as for every cross build.

if(BUILD_TESTING)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
endif()
