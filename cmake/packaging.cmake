# What `make install` (cmake --install) puts where, and the Debian package that CPack builds
# from the same rules (`make package`).
include(GNUInstallDirs)

# Manual pages are installed compressed, as Debian's policy asks; -n leaves out the name
# and time stamp, so the same page always gives the same bytes.
set(RODEDEDA_MANUAL ${PROJECT_SOURCE_DIR}/docs/rodededa.1)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/rodededa.1.gz
  COMMAND sh -c "gzip -9n -c \"$0\" >\"$1\"" ${RODEDEDA_MANUAL} ${PROJECT_BINARY_DIR}/rodededa.1.gz
  DEPENDS ${RODEDEDA_MANUAL} VERBATIM)
add_custom_target(manual ALL DEPENDS ${PROJECT_BINARY_DIR}/rodededa.1.gz)

# The package's maintainer, who also signs each entry of its changelog.
set(CPACK_PACKAGE_CONTACT "RODEDEDA maintainers <maintainers@users.noreply.c-seed-0c0099cf.example>")

# The licence as Debian's machine-readable copyright file, and the releases of CHANGELOG.md
# as the changelog Debian's tools parse (a native package's changelog.gz).
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/copyright
  COMMAND ${CMAKE_COMMAND} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
          -DOUTPUT=${PROJECT_BINARY_DIR}/copyright -DPACKAGE=${PROJECT_NAME}
          -DCONTACT=${CPACK_PACKAGE_CONTACT} -P ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/debian_copyright.cmake VERBATIM)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DOUTPUT=${PROJECT_BINARY_DIR}/changelog -DPACKAGE=${PROJECT_NAME}
          -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -P ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
  VERBATIM)
add_custom_target(debian_documents ALL
  DEPENDS ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz)

install(TARGETS rodededa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/rodededa.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md CHANGELOG.md ${PROJECT_BINARY_DIR}/copyright
  ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Where the README's picture link expects it.
install(FILES docs/record_screen.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# Where bash-completion loads it from when rodededa is first completed.
install(FILES completion/rodededa.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME rodededa)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rodededa)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 columns in the control file, the leading blank included. No semicolon:
# it would part the list, and the join below would drop it.
set(CPACK_PACKAGE_DESCRIPTION
  "RODEDEDA lets the sysop of a LORD BBS door look at and repair the players\n"
  "of the Glimmerfen in-game module: one 97-byte record of GLIMPLAY.DAT at a\n"
  "time, changed through dialog boxes and written to the file at once, with a\n"
  "search by name and a reset of a player's statistics. It runs in a terminal\n"
  "of at least 80x25. Its batch modes export the players as CSV or JSON and\n"
  "check the file for damage, for scripts and cron.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
