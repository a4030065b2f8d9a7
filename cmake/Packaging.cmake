# cpack -G DEB in the build folder: a Debian package of everything `cmake --install` installs,
# under /usr, with the shared-library dependencies computed by dpkg-shlibdeps (dpkg-dev). The
# licence (GPL-3.0-or-later) is stated in /usr/share/doc/kelvarin/copyright.
# The name is quoted: it holds a comma, which would otherwise separate two contacts.
set(KELVARIN_PACKAGE_MAINTAINER "\"Larkmoor Software, LLC\" <support@larkmoor.example>")

set(CPACK_PACKAGE_NAME kelvarin)
set(CPACK_PACKAGE_VENDOR "Larkmoor Software, LLC")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Real-estate calculators for buying, financing and selling a home")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Ten real-estate calculators in one window: quick loan calculators, a mortgage\n"
    "qualifier, a loan spread calculator, amortization schedules with prepayments,\n"
    "estimated closing costs, refinancing, rent versus buy, biweekly payments,\n"
    "prepayments and a home seller's proceeds calculator. Includes kelvarin-calc,\n"
    "the command-line face of the same calculations.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVARIN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by dpkg-shlibdeps: the fonts the reports and pages are laid out for, and the SQLite
# driver that Qt Help loads as a plug-in to read the help collection.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")

# Values reach CPackConfig.cmake as written (the quoted maintainer name).
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
