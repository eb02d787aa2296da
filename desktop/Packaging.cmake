# The Debian package, built by `cpack -G DEB` (scripts/package) from what `cmake --install` lays out.
# Included last by the top-level CMakeLists, once every install rule is known.
set(CPACK_PACKAGE_NAME echoloop)
set(CPACK_PACKAGE_VENDOR "The Echoloop developers")
set(CPACK_PACKAGE_CONTACT "The Echoloop developers <echoloop@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sentence-by-sentence audio player for language learners")
# Debian shows the description as it stands, line by line; lintian wants lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "Echoloop opens a lesson recording, cuts it into sentences at its pauses (or
lets the learner mark them while listening) and plays it one sentence at a
time: it repeats each sentence with a pause that grows with its length, slows
sentences down without changing their pitch, records the learner's voice after
each play to compare, and keeps a dictation of the texts in an LRC file beside
the recording. echoloop-cli splits whole courses and writes sentence libraries
of MP3 files for portable players.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://echoloop.example.org/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The libraries the programs link, with their versions, come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so no library dependency names them: the plugins that draw
# the SVG icons of the toolbar and the window (without them every button is blank); Qt's own
# Chinese texts and a font that holds the Chinese interface.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-arphic-uming | fonts-noto-cjk")
include(CPack)
