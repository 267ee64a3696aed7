# The Debian package, built by `cpack -G DEB` from a build folder (scripts/package does it with
# Debian's build flags). It holds everything `cmake --install` installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME enkantan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR "Enkantan developers")
set(CPACK_PACKAGE_CONTACT ${ENKAN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop lesson about the number pi for school students")
set(CPACK_PACKAGE_DESCRIPTION
    "Enkantan (円環譚) is a lesson in Japanese about the number pi for students
from the upper grades of primary school to junior high school: three history
lessons told as pages of coloured text, ten classical formulas that compute pi
on screen, three experiments that estimate pi while the student watches
(inscribed polygons, Monte Carlo points, Buffon's needle) and a proof that pi
is irrational, with chimes and background music. It is started from the
desktop menu, under Education.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# dpkg-shlibdeps names the libraries the binary links: Qt 6 Core, Gui (with the X11 platform
# plugin), Widgets and Svg (with the SVG icon engine), SDL2_mixer, FluidSynth (through which
# SDL2_mixer plays the MIDI music) and the C++ run-time. Named here is what the program
# loads at run time: the General MIDI sound font, the Japanese fonts the screens are laid
# out for, and Qt's own Japanese translations, which answer the dialogs in Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, espeak-ng-data, fonts-horai-umefont, fonts-morisawa-bizud-gothic, qt6-translations-l10n")

include(CPack)
