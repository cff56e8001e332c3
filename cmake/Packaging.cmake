# The Debian package of everything the install rules put under the prefix: `cpack` in a build
# folder (`make package` for the Release build) writes horvane_<version>_<arch>.deb there.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME horvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Horvane")
set(HV_PACKAGE_MAINTAINER "Horvane maintainers <maintainers@horvane.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${HV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "skinned desktop clock with alarms, launcher and clipboard history")
# Debian wraps the long description at 80 columns, its leading space included.
set(CPACK_PACKAGE_DESCRIPTION
    "Horvane is a desktop clock drawn entirely from a skin: a small borderless
window with alarm timers that play sounds, show messages or run programs,
countdowns, a launcher menu and a clipboard history.
.
The package also holds the skin editor hs_create, the skin archive packer
hs_compress, the unpacker wizard hs_setup and the command-line companion
hvskin, which inspects, validates and renders skins and packs and unpacks
archives.")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The name the rest of the tools expect; the architecture is the one dpkg builds for.
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE HV_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT HV_DEB_ARCH)
  set(HV_DEB_ARCH amd64)
endif()
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${HV_DEB_ARCH})
set(CPACK_DEBIAN_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${HV_DEB_ARCH}.deb")

# The libraries the programs and the media module link come from dpkg-shlibdeps. What Qt and
# GStreamer load by name at run time it cannot see: playbin and the WAV parser (base and good
# plugins), MP3 (mpg123 and the MPEG audio parser, good) and the audio sinks (good). Everything
# else an alarm's playback loads comes with libqt6multimedia6 (its GStreamer backend, the
# GStreamer core), and the xcb platform plugin with libqt6gui6 (on Debian 12 qt6-qpa-plugins
# holds only the VNC and touch plugins); shlibdeps finds both.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# Japanese captions of the Japanese language file.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# No maintainer scripts: the dpkg triggers of desktop-file-utils, shared-mime-info and
# hicolor-icon-theme refresh their caches when the files land in their folders, and the private
# module needs no ldconfig.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebWithoutLdconfig.cmake)

include(CPack)
