# CLI11 and RapidJSON: header-only libraries that Debian installs for the
# host only. A native build finds CLI11's CMake package and takes RapidJSON
# from /usr/include, where its package says it is (its CMake package names
# no target). A cross build must not search /usr/include as a whole (glibc's
# headers would shadow the target's), so it sees just these libraries'
# folders, linked into a folder of the build. Either way the headers are
# SYSTEM: their warnings are not ours.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(CLI11 CONFIG REQUIRED)
  find_package(RapidJSON CONFIG REQUIRED)
  if(NOT TARGET RapidJSON)
    add_library(RapidJSON INTERFACE IMPORTED GLOBAL)
    target_include_directories(RapidJSON SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIRS})
  endif()
  return()
endif()

set(_mevrolt_host_headers ${PROJECT_BINARY_DIR}/host-headers)
foreach(_library IN ITEMS "CLI11::CLI11|CLI|CLI/CLI.hpp|libcli11-dev"
                          "RapidJSON|rapidjson|rapidjson/rapidjson.h|rapidjson-dev")
  string(REPLACE "|" ";" _library "${_library}")
  list(GET _library 0 _target)
  list(GET _library 1 _folder)
  list(GET _library 2 _header)
  list(GET _library 3 _package)
  if(TARGET ${_target})
    continue()
  endif()
  if(NOT EXISTS /usr/include/${_header})
    message(FATAL_ERROR "/usr/include/${_header} is missing (Debian: apt-get install ${_package})")
  endif()
  file(MAKE_DIRECTORY ${_mevrolt_host_headers})
  file(CREATE_LINK /usr/include/${_folder} ${_mevrolt_host_headers}/${_folder} SYMBOLIC)
  add_library(${_target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${_target} SYSTEM INTERFACE ${_mevrolt_host_headers})
endforeach()
