# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder after building it
# (scripts/package.sh does both). Only what `cmake --install` installs goes in:
# the program, its desktop entry, icons, metainfo, man page and licence.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME matematika)
set(CPACK_PACKAGE_VENDOR "Tim Pengembang tARVOLIN")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics tutor for secondary-school pupils")
set(CPACK_PACKAGE_DESCRIPTION
    "matematika opens, from one main menu, eighteen small calculator screens for the topics of the secondary-school syllabus: the value of a function of x, limits, areas and definite integrals, tangent lines, function graphs on a unit and a pi scale, conic sections with their data, matrix products and inverses, linear systems, the roots of a quadratic and the crossing points of two functions. Its screens are in Indonesian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tim Pengembang matematika <matematika@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries the program links, as dpkg-shlibdeps finds them...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ...and Qt's X11 platform plugin, which Qt loads at run time and which the
# library package only recommends: without it no window opens. Qt SQL's
# SQLite driver is a plugin too: without it the practice history is not kept.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# Native windows under Wayland, and a font family for the screens.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

include(CPack)
