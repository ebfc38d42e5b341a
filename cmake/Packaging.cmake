# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder after building it
# (scripts/package.sh does both). Only what `cmake --install` installs goes in:
# the program, its desktop entry, icons, metainfo, man page and licence.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME matematika)
set(CPACK_PACKAGE_VENDOR "Tim Pengembang tARVOLIN")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics tutor for secondary-school pupils")
# The extended description, wrapped under 80 columns as apt shows it; CPack
# indents each line and writes an empty one as " .".
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "matematika opens, from one main menu, twenty small calculator screens\n"
  "for the topics of the secondary-school syllabus: the value of a function\n"
  "of x, limits, areas and definite integrals, tangent lines, function graphs\n"
  "on a unit and a pi scale, conic sections with their data, matrix products\n"
  "and inverses, linear systems, the roots of a quadratic, the crossing\n"
  "points of two functions, and two statistics screens (statistika): single\n"
  "data with a frequency table, a bar chart and the measures of centre,\n"
  "location and spread, and frequency distributions with their classes, a\n"
  "histogram and an ogive.\n"
  "\n"
  "Every screen shows the steps that led to its result; pictures can be\n"
  "saved as PNG, SVG or PDF and screens printed. The screens are in\n"
  "Indonesian.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MATEMATIKA_MAINTAINER}")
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
