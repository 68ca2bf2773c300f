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

install(TARGETS rodededa RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/rodededa.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Where the README's picture link expects it.
install(FILES docs/record_screen.svg DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rodededa)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "RODEDEDA lets the sysop of a LORD BBS door look at and repair the players of the\n"
  "Glimmerfen in-game module: one 97-byte record of GLIMPLAY.DAT at a time, changed\n"
  "through dialog boxes and written to the file at once, with a search by name and a\n"
  "reset of a player's statistics. It runs in a terminal of at least 80x25.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "RODEDEDA maintainers <maintainers@users.noreply.c-seed-0c0099cf.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
