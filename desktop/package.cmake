# The Debian package: `cpack -G DEB` in the build tree. Dependencies on shared libraries come from
# the binaries (dpkg-shlibdeps); what they load by name at run time is listed here: the fonts the
# reports and dialogs are measured in, and Qt's platform plugins for the window program. Qt's
# translations give message boxes and the file and print dialogs the French or German texts;
# without them those stay English, so they are only recommended.
# Desktop, MIME, icon and manual caches are refreshed by the file triggers that their Debian
# packages declare on the folders this package fills, so the package brings no scripts of its own;
# CPack adds an ldconfig call for the modules below /usr/lib, which lintian warns about.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavro)
set(CPACK_PACKAGE_VENDOR "The Kavro developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator with amortization schedules")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(KAVRO_PACKAGE_MAINTAINER "Kavro maintainers <maintainers@kavro.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KAVRO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-urw-base35, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The synopsis comes first from the summary; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kavro solves a loan for its missing payment, amount or balloon, shows the
full amortization schedule beside a planned repayment with doubled, skipped
or replaced payments and late charges, prints both, and checks with two
worksheets what a household can afford. Loans are saved with their payment
edits and worksheets in one file.

kavro-cli offers the same engine, loan files and reports on the command line.")
include(CPack)
