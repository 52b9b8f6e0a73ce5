# The program's version comes from project(... VERSION ...) alone. Everything
# that shows it (the window title, the About box, the version block,
# mevrolt-calc --version, the package names) takes it from here: C++ and the
# resource script through the generated header mevrolt_version.h (target
# mevrolt_version), CMake code through PROJECT_VERSION.

# The version block's fixed part spells the version digit by digit, padded
# with zeros to four numbers: 1.23 is 1.2.3.0, 2.0 is 2.0.0.0.
string(REPLACE "." "" _mevrolt_digits "${PROJECT_VERSION}")
string(LENGTH "${_mevrolt_digits}" _mevrolt_digit_count)
if(NOT _mevrolt_digits MATCHES "^[0-9]+$" OR _mevrolt_digit_count GREATER 4)
  message(FATAL_ERROR "version ${PROJECT_VERSION}: the version block needs at most four digits")
endif()
set(MEVROLT_VERSION_FIXED "")
foreach(_i RANGE 3)
  set(_mevrolt_digit 0)
  if(_i LESS _mevrolt_digit_count)
    string(SUBSTRING "${_mevrolt_digits}" ${_i} 1 _mevrolt_digit)
  endif()
  list(APPEND MEVROLT_VERSION_FIXED ${_mevrolt_digit})
endforeach()
list(JOIN MEVROLT_VERSION_FIXED ", " MEVROLT_VERSION_FIXED)

# setup.exe's version block spells the same four numbers with dots.
string(REPLACE ", " "." MEVROLT_VERSION_DOTTED "${MEVROLT_VERSION_FIXED}")

# The maker and the copyright line, as LICENSE states them.
set(MEVROLT_VENDOR "The Mevrolt developers")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE MEVROLT_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT MEVROLT_COPYRIGHT MATCHES "${MEVROLT_VENDOR}$")
  message(FATAL_ERROR "LICENSE's copyright line must name ${MEVROLT_VENDOR}: \"${MEVROLT_COPYRIGHT}\"")
endif()

set(MEVROLT_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/mevrolt_version.h.in ${MEVROLT_GENERATED_DIR}/mevrolt_version.h @ONLY)

add_library(mevrolt_version INTERFACE)
target_include_directories(mevrolt_version INTERFACE ${MEVROLT_GENERATED_DIR})
