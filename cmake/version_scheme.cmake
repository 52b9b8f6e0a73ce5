# How Mevrolt's versions are named, and the fixed part of the Windows version
# blocks that spells them. Included by version.cmake; tests/package/
# version_test.sh runs the functions in script mode.
#
# The fixed part spells the version digit by digit, padded with zeros to four
# numbers (1.23 is 1.2.3.0), as every program's block has since the first
# release. Windows and installers compare those four numbers, so two names
# must never spell the same ones: 1.2, 1.20 and 1.200 would all be 1.2.0.0,
# and 1.100 would be 1.1.0.0, below 1.12's 1.1.2.0. A version is therefore
# one digit, a dot and two digits: x.09 is followed by x.10, x.19 by x.20,
# and x.99 by the next digit's .00. (No example names a version that could
# come: the version test finds any copy of the version in the sources.)

# mevrolt_fixed_version(NAME OUT): NAME's fixed part with dots, "1.2.3.0".
function(mevrolt_fixed_version name out)
  string(REPLACE "." "" digits "${name}")
  string(SUBSTRING "${digits}0000" 0 4 digits)
  string(REGEX REPLACE "^(.)(.)(.)(.)$" "\\1.\\2.\\3.\\4" fixed "${digits}")
  set(${out} "${fixed}" PARENT_SCOPE)
endfunction()

# mevrolt_check_version(NAME CHANGELOG): stops with one line unless NAME is
# named as above and is above the latest release before it in CHANGELOG (its
# first heading, or its second when the first is NAME's own).
function(mevrolt_check_version name changelog)
  # Each refusal is one line; its leading blank keeps CMake from wrapping it.
  set(rule "a version is one digit, a dot and two digits (x.19 is followed by x.20)")
  string(REPLACE "." "" digits "${name}")
  string(LENGTH "${digits}" count)
  if(NOT digits MATCHES "^[0-9]+$" OR count GREATER 4)
    message(FATAL_ERROR " version ${name}: the version block holds four digits at most; ${rule}")
  endif()
  if(NOT name MATCHES "^[0-9]\\.[0-9][0-9]$")
    # Another name that spells the same four numbers, to show the clash.
    mevrolt_fixed_version("${name}" fixed)
    string(SUBSTRING "${digits}000" 0 4 padded)
    string(REGEX REPLACE "^(.)(..)(.)$" "\\1.\\2;\\3" parts "${padded}")
    list(GET parts 0 other)
    list(GET parts 1 fourth)
    if(NOT fourth STREQUAL "0")
      string(REGEX REPLACE "^(..)(..)$" "\\1.\\2" other "${padded}")
      if(other STREQUAL name)
        string(REGEX REPLACE "^(.)(...)$" "\\1.\\2" other "${padded}")
      endif()
    endif()
    message(FATAL_ERROR " version ${name}: its version block's ${fixed} is also ${other}'s; ${rule}")
  endif()

  file(STRINGS "${changelog}" headings REGEX "^## [0-9]" LIMIT_COUNT 2)
  set(previous "")
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "^## ([0-9.]+)" ignored "${heading}")
    if(NOT CMAKE_MATCH_1 STREQUAL name)
      set(previous "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
  if(NOT previous STREQUAL "")
    mevrolt_fixed_version("${name}" fixed)
    mevrolt_fixed_version("${previous}" previous_fixed)
    if(NOT fixed VERSION_GREATER previous_fixed)
      cmake_path(GET changelog FILENAME file)
      message(FATAL_ERROR " version ${name} (${fixed}) must be above ${file}'s last release, "
                          "${previous} (${previous_fixed})")
    endif()
  endif()
endfunction()
