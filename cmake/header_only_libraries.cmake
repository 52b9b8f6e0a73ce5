# CLI11 and nlohmann-json: header-only libraries that Debian installs for the
# host only. A native build finds their CMake packages. A cross build must
# not search /usr/include as a whole (glibc's headers would shadow the
# target's), so it sees just these two libraries' folders, linked into a
# folder of the build.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(CLI11 CONFIG REQUIRED)
  find_package(nlohmann_json CONFIG REQUIRED)
  return()
endif()

set(_mevrolt_host_headers ${PROJECT_BINARY_DIR}/host-headers)
foreach(_library IN ITEMS "CLI11::CLI11|CLI|CLI/CLI.hpp|libcli11-dev"
                          "nlohmann_json::nlohmann_json|nlohmann|nlohmann/json.hpp|nlohmann-json3-dev")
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
  # SYSTEM, as a native build includes them: their warnings are not ours.
  target_include_directories(${_target} SYSTEM INTERFACE ${_mevrolt_host_headers})
endforeach()
