# `cpack -G DEB` in the build directory: a Debian package of what
# `cmake --install` installs, into /usr. Its relations to the archivers'
# packages are the back-ends' (read from the built nolmex when the package
# is made, relations.cmake); the Qt libraries it links come from
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelzor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop front end for command-line archivers")
set(CPACK_PACKAGE_DESCRIPTION
    "Pelzor lists, adds to, deletes from, extracts from and views ZIP, LHA, tar,
7z and RAR archives and single compressed files by running the command-line
archivers (zip and unzip, lhasa and jlha, GNU tar, 7z, unar, gzip, bzip2, xz,
zstd) and reading what they print. Dolphin and Nautilus get menus to extract
archives and to add files to them.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(PELZOR_PACKAGE_MAINTAINER "Pelzor developers <pelzor@example.org>"
    CACHE STRING "The package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PELZOR_PACKAGE_MAINTAINER}")
# The desktop entry and the menus name the installed programs by the
# prefix the install runs with: /usr, the package's root in DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded, not linked: the SVG icon engine draws the tool bar's images.
set(PELZOR_PACKAGE_QT_PLUGINS "libqt6svg6")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/relations.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/relations.cmake.in ${CMAKE_BINARY_DIR}/packaging/relations.cmake @ONLY)

# Debian's documents of a package: its copyright and its changelog.
set(PELZOR_PACKAGE_DOC ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${PELZOR_PACKAGE_DOC}
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${PELZOR_PACKAGE_DOC}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${PELZOR_PACKAGE_DOC})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PELZOR_PACKAGE_DOC}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelzor)
include(CPack)
