# The Debian package, built by CPack: ./make.sh package.
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/worked-example.txt
              ${PROJECT_SOURCE_DIR}/examples/ten-units.aplan
              ${PROJECT_SOURCE_DIR}/examples/higher-rate.aplan
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# Debian keeps a package's changelog compressed beside its copyright.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME apartment-plan)
set(CPACK_PACKAGE_VENDOR "Nupiro")
set(CPACK_PACKAGE_CONTACT "${APARTMENT_PLAN_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${APARTMENT_PLAN_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "income and expense plan of a rental apartment building")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop program with a Japanese user interface that draws up the income
and expense plan of a rental apartment building from thirteen figures: the
total building cost, monthly and annual income, estimates of the yearly
fixed-asset tax on land and building, the management fee, the monthly
repayment of a level-payment loan, the monthly and annual balance, and a
repayment plan table for the years 1, 3, 5, 10, 20 and 30. The plan can be
printed and saved as PDF.
.
The same calculation runs without the window as the command plan-calc.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Where the MS Gothic fonts are missing the window sets its captions in IPA Gothic.
# libxlsxwriter is loaded only when a workbook is written, so the search of
# the programs' linked libraries does not find it: its package by its
# soname (libxlsxwriter.so.4 is in libxlsxwriter4).
find_library(XLSXWRITER_LIBRARY xlsxwriter REQUIRED)
get_filename_component(xlsxwriter_soname ${XLSXWRITER_LIBRARY} REALPATH)
get_filename_component(xlsxwriter_soname ${xlsxwriter_soname} NAME)
string(REGEX REPLACE "^lib(.*)\\.so\\.([0-9]+)$" "lib\\1\\2" xlsxwriter_package ${xlsxwriter_soname})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, ${xlsxwriter_package}")
# Qt's own menus and dialog buttons in Japanese; English without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
