# The program's version comes from project(... VERSION ...) alone. Everything
# that shows it (the window title, the About box, the version block,
# mevrolt-calc --version, the package names) takes it from here: C++ and the
# resource script through the generated header mevrolt_version.h (target
# mevrolt_version), CMake code through PROJECT_VERSION.

# The version block's fixed part spells the version digit by digit
# (version_scheme.cmake says how versions are named and why): 1.23 is
# 1.2.3.0. A name the scheme cannot tell from another, or one not above the
# last release in CHANGELOG.md, stops the configure.
include(${CMAKE_CURRENT_LIST_DIR}/version_scheme.cmake)
mevrolt_check_version("${PROJECT_VERSION}" "${PROJECT_SOURCE_DIR}/CHANGELOG.md")
mevrolt_fixed_version("${PROJECT_VERSION}" MEVROLT_VERSION_DOTTED)
string(REPLACE "." ", " MEVROLT_VERSION_FIXED "${MEVROLT_VERSION_DOTTED}")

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
