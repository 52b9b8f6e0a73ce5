# What the packages hold and how CPack names them; scripts/package.sh runs
# CPack in the Windows cross build (zip and NSIS installer) and in a native
# build (Debian package of mevrolt-calc).

# CHANGELOG.md starts with this version's entry; its date is the release
# date that the man page and the Debian changelog show.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md _mevrolt_release REGEX "^## " LIMIT_COUNT 1)
if(NOT _mevrolt_release MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$"
   OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md must start with \"## ${PROJECT_VERSION} (YYYY-MM-DD)\", not \"${_mevrolt_release}\"")
endif()
set(MEVROLT_RELEASE_DATE ${CMAKE_MATCH_2})

set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_generated ${PROJECT_BINARY_DIR}/packaging)

set(CPACK_PACKAGE_NAME Mevrolt)
set(CPACK_PACKAGE_VENDOR "${MEVROLT_VENDOR}")
set(CPACK_PACKAGE_CONTACT "The Mevrolt developers <mevrolt@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Storage calculator for digital video recorders")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_VERBATIM_VARIABLES ON)  # CPack gets the values exactly as written here
set(CPACK_STRIP_FILES ON)
# scripts/package.sh builds the packaged programs itself; installing must not
# first build everything else (the test programs) as well.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Per-generator file names (the installer's "-setup") are set in here.
configure_file(${_packaging}/cpack_options.cmake.in ${_generated}/cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${_generated}/cpack_options.cmake)

if(WIN32)
  # Zip and installer: both programs side by side, the example files that
  # the help's examples name (so that those run as printed in a copy of the
  # folder), and a README for Windows users and the licence, with Windows
  # line ends for Notepad.
  install(TARGETS Mevrolt mevrolt-calc RUNTIME DESTINATION .)
  install(FILES ${_packaging}/examples/settings.json ${_packaging}/examples/site.json DESTINATION .)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${_generated}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${_generated}/LICENSE.txt DESTINATION .)
  # README.txt says how the copy it is in is removed, so the zip's and the
  # installed one differ (the installer writes its own over the zip's): the
  # template's lines that begin with "zip|" or "installed|" are that copy's.
  file(READ ${_packaging}/README.txt.in _readme)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_packaging}/README.txt.in)
  foreach(_copy IN ITEMS zip installed)
    set(_other zip)
    if(_copy STREQUAL "zip")
      set(_other installed)
    endif()
    string(REGEX REPLACE "\n${_other}[|][^\n]*" "" _text "${_readme}")
    string(REPLACE "\n${_copy}|" "\n" _text "${_text}")
    file(WRITE ${_generated}/README-${_copy}.txt.in "${_text}")
    configure_file(${_generated}/README-${_copy}.txt.in ${_generated}/README-${_copy}.txt @ONLY NEWLINE_STYLE CRLF)
  endforeach()
  install(FILES ${_generated}/README-zip.txt DESTINATION . RENAME README.txt)

  set(CPACK_GENERATOR "ZIP;NSIS")
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Mevrolt)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Mevrolt)  # the Apps entry's key
  set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
  set(CPACK_NSIS_PACKAGE_NAME Mevrolt)  # also the Start-menu folder
  set(CPACK_NSIS_DISPLAY_NAME Mevrolt)
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/mevrolt.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/mevrolt.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME Mevrolt.exe)
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN Mevrolt.exe)  # started by MevroltRun in installer.nsh

  # The pages' pictures, drawn from the program's icon when it is built
  # (scripts/package.sh builds the target before CPack runs).
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(_pictures ${_generated}/installer-header.bmp ${_generated}/installer-wizard.bmp)
  add_custom_command(OUTPUT ${_pictures}
                     COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/res/make_installer_pictures.py
                             ${PROJECT_SOURCE_DIR}/res/mevrolt.ico ${_pictures}
                     DEPENDS ${PROJECT_SOURCE_DIR}/res/make_installer_pictures.py ${PROJECT_SOURCE_DIR}/res/mevrolt.ico)
  add_custom_target(mevrolt_installer_pictures ALL DEPENDS ${_pictures})
  set(CPACK_NSIS_MUI_HEADERIMAGE ${_generated}/installer-header.bmp)
  set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${_generated}/installer-wizard.bmp)
  set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${_generated}/installer-wizard.bmp)

  # Our own part of the script (installer.nsh.in says what it does), hooked
  # into CPack's: before the files, after them, and before the uninstaller
  # deletes anything.
  configure_file(${_packaging}/installer.nsh.in ${_generated}/installer.nsh @ONLY)
  set(CPACK_NSIS_DEFINES "!include \"${_generated}/installer.nsh\"")
  set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro MEVROLT_BEFORE_FILES")
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro MEVROLT_AFTER_FILES")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Call un.MevroltCloseRunning")
  # CPack's script is used with three parts changed, each found by its text
  # so that a changed script stops the build. Its question whether to
  # "uninstall the old version", whatever the versions are, gives way to
  # MevroltOnInit, which names them and replaces the installed Mevrolt in its
  # own folder. Its folder page is skipped over an installed Mevrolt, and its
  # Start-menu folder page always (installer.nsh.in says why); that one goes
  # before the folder page, which is then the last before the installation
  # and says "Install" on its button, as the page that installs should.
  file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in _nsis_template)
  set(_upgrade_part "\n  StrCmp \"@CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL@\" \"ON\" 0 inst\n.*\ninst:\n")
  set(_start_menu_page "\n  ;Start Menu Folder Page Configuration\n(  !define [^\n]*\n)*  !insertmacro MUI_PAGE_STARTMENU ")
  set(_directory_page "\n  !insertmacro MUI_PAGE_DIRECTORY\n")
  foreach(_part IN ITEMS _upgrade_part _start_menu_page _directory_page)
    if(NOT _nsis_template MATCHES "${${_part}}")
      message(FATAL_ERROR "CPack's NSIS.template.in has changed (no ${_part}); see cmake/packaging.cmake")
    endif()
  endforeach()
  string(REGEX REPLACE "${_upgrade_part}" "\n  Call MevroltOnInit\n" _nsis_template "${_nsis_template}")
  string(REGEX MATCH "${_start_menu_page}[^\n]*\n" _start_menu "${_nsis_template}")
  string(REPLACE "${_start_menu}" "\n" _nsis_template "${_nsis_template}")
  string(REPLACE "  !insertmacro MUI_PAGE_STARTMENU "
                 "  !define MUI_PAGE_CUSTOMFUNCTION_PRE MevroltStartMenuPage\n  !insertmacro MUI_PAGE_STARTMENU "
                 _start_menu "${_start_menu}")
  string(REPLACE "${_directory_page}"
                 "${_start_menu}  !define MUI_PAGE_CUSTOMFUNCTION_PRE MevroltDirectoryPage${_directory_page}"
                 _nsis_template "${_nsis_template}")
  file(WRITE ${_generated}/nsis/NSIS.template.in "${_nsis_template}")
  set(CPACK_MODULE_PATH ${_generated}/nsis)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND TARGET mevrolt-calc)
  # The Debian package: mevrolt-calc alone, for scripts.
  set(_doc share/doc/mevrolt-calc)
  install(TARGETS mevrolt-calc RUNTIME DESTINATION bin)
  # The compilers' version notes of the static runtime are of no use to anyone.
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/mevrolt-calc\" COMMAND_ERROR_IS_FATAL ANY)")
  # The OPTIONS and EXAMPLES of the man page come from docs/command-line.md
  # (cli/CMakeLists.txt).
  file(READ ${MEVROLT_GENERATED_DIR}/mevrolt-calc-options.roff MEVROLT_MAN_OPTIONS)
  file(READ ${MEVROLT_GENERATED_DIR}/mevrolt-calc-examples.roff MEVROLT_MAN_EXAMPLES)
  configure_file(${_packaging}/mevrolt-calc.1.in ${_generated}/mevrolt-calc.1 @ONLY)
  configure_file(${_packaging}/copyright.in ${_generated}/copyright @ONLY)

  # Debian's changelog of a native package: CHANGELOG.md's entries, newest
  # first, each with its own notes and date. The file is cut at each heading
  # (a regular expression over all of it would run to the last one).
  file(READ ${PROJECT_SOURCE_DIR}/CHANGELOG.md _rest)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
  string(FIND "${_rest}" "\n## " _at)
  string(SUBSTRING "${_rest}" ${_at} -1 _rest)
  set(_debian_changelog "")
  while(NOT _rest STREQUAL "")
    string(SUBSTRING "${_rest}" 1 -1 _rest)               # from "## " on
    string(FIND "${_rest}" "\n## " _at)
    if(_at EQUAL -1)
      set(_entry "${_rest}")
      set(_rest "")
    else()
      string(SUBSTRING "${_rest}" 0 ${_at} _entry)
      string(SUBSTRING "${_rest}" ${_at} -1 _rest)
    endif()
    if(NOT _entry MATCHES "^## ([^ \n]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)\n")
      string(REGEX MATCH "^[^\n]*" _heading "${_entry}")
      message(FATAL_ERROR "CHANGELOG.md: \"${_heading}\" is no \"## <version> (YYYY-MM-DD)\" heading")
    endif()
    set(_version ${CMAKE_MATCH_1})
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} 00:00:00"
                    OUTPUT_VARIABLE _date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(FIND "${_entry}" "\n" _at)
    string(SUBSTRING "${_entry}" ${_at} -1 _notes)       # after the heading
    string(STRIP "${_notes}" _notes)
    # A note's "- " becomes "  * ", and its further lines keep their place
    # under it.
    string(REPLACE "\n  " "\n    " _notes "${_notes}")
    string(REGEX REPLACE "(^|\n)- " "\\1  * " _notes "${_notes}")
    if(_notes STREQUAL "")
      set(_notes "  * No notes yet.")
    endif()
    string(APPEND _debian_changelog
           "mevrolt-calc (${_version}) unstable; urgency=medium\n\n${_notes}\n\n"
           " -- ${CPACK_PACKAGE_CONTACT}  ${_date}\n")
    if(NOT _rest STREQUAL "")
      string(APPEND _debian_changelog "\n")
    endif()
  endwhile()
  file(WRITE ${_generated}/changelog.new "${_debian_changelog}")
  configure_file(${_generated}/changelog.new ${_generated}/changelog COPYONLY)  # touched only when it changes

  # Debian wants the man page and the changelog compressed, reproducibly.
  set(_compressed)
  foreach(_file IN ITEMS mevrolt-calc.1 changelog)
    add_custom_command(OUTPUT ${_generated}/${_file}.gz
                       COMMAND gzip -9nc ${_generated}/${_file} > ${_generated}/${_file}.gz
                       DEPENDS ${_generated}/${_file})
    list(APPEND _compressed ${_generated}/${_file}.gz)
  endforeach()
  add_custom_target(mevrolt_package_docs ALL DEPENDS ${_compressed})
  install(FILES ${_generated}/mevrolt-calc.1.gz DESTINATION share/man/man1)
  install(FILES ${_generated}/copyright ${_generated}/changelog.gz DESTINATION ${_doc})
  install(FILES ${_packaging}/examples/settings.json ${_packaging}/examples/site.json DESTINATION ${_doc}/examples)
  install(FILES ${_packaging}/lintian-overrides DESTINATION share/lintian/overrides RENAME mevrolt-calc)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CPACK_DEBIAN_PACKAGE_NAME mevrolt-calc)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # CPack puts the summary before this as the synopsis line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "mevrolt-calc answers how much disk a digital video recorder fills per hour
and per day, and how long a disk lasts, for a recorder model, its cameras and
a disk size. It prints a text report, a CSV table for spreadsheets or, for
scripts, a JSON result, and reads its settings from options or from a JSON
document.")
else()
  return()  # nothing to package on other systems
endif()

include(CPack)
