# `make package`: a Debian package of the install rules above, built by CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmarus)
set(CPACK_PACKAGE_VENDOR "The Kelmarus developers")
set(CPACK_PACKAGE_CONTACT "${KELMARUS_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "fortune telling from the digits of two dates
Type a date of birth and a date to be foretold, press Prognose and read
one line: the foretold date followed by one of eight outcomes, in Russian
with an English gloss: love, joy, deception, journey, unexpecting, news,
meeting or melancholy. From a terminal, kelmarus -p BIRTH DATE prints the
same line without a window. The program keeps no files or settings and
never uses the network.")
# dpkg-shlibdeps finds the libraries from the binary; the font is looked up by name at
# run time, so it has to be named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The screen reader that reads the window (README.md, "With a screen reader").
set(CPACK_DEBIAN_PACKAGE_SUGGESTS orca)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
