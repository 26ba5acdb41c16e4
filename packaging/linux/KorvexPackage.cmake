# `make package`: the client as a Debian package (CPack). The client and the
# engine library beside it in /usr/lib/korvex (the client looks for the
# engine next to its executable), /usr/bin/korvex pointing there, the desktop
# entry with the link handlers, the icon in every size of the hicolor theme,
# the AppStream metadata, and the copyright file with the licences of what
# the client ships.
include(GNUInstallDirs)

set(korvex_pkg_dir ${PROJECT_SOURCE_DIR}/packaging/linux)
set(korvex_pkg_out ${PROJECT_BINARY_DIR}/packaging)
# lib/korvex whatever the multiarch library folder: the path is the client's own.
set(korvex_libexec lib/korvex)

# The engine: this host only has the development stand-in (engine-sim). A
# build that ships the real engine names its file here.
set(KORVEX_PACKAGE_ENGINE "" CACHE FILEPATH
    "Engine library to ship in the package (empty: the development stand-in built here)")
if(KORVEX_PACKAGE_ENGINE)
    install(FILES ${KORVEX_PACKAGE_ENGINE} DESTINATION ${korvex_libexec} RENAME libkorvex.so)
    set(korvex_engine_note "It ships the Korvex tunnel engine.")
else()
    install(TARGETS korvex_engine_sim LIBRARY DESTINATION ${korvex_libexec})
    set(korvex_engine_note "DEVELOPMENT BUILD: the tunnel engine in this package is the
development stand-in (engine-sim), not the real engine. Configure with
-DKORVEX_PACKAGE_ENGINE=<libkorvex.so> to ship the real one.")
endif()

install(TARGETS korvex RUNTIME DESTINATION ${korvex_libexec})
install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(CREATE_LINK ../${korvex_libexec}/korvex \"\${bin}/korvex\" SYMBOLIC)
")
install(FILES ${korvex_pkg_dir}/korvex.desktop DESTINATION share/applications)

# The icon, drawn from its vector for each size the icon theme knows.
add_executable(render_icon ${korvex_pkg_dir}/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
korvex_plain_compile(render_icon)
set(korvex_icon_pngs)
foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${korvex_pkg_out}/icons/${size}/korvex.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${korvex_pkg_out}/icons/${size}
        COMMAND render_icon ${korvex_pkg_dir}/korvex.svg ${size} ${png}
        DEPENDS render_icon ${korvex_pkg_dir}/korvex.svg
        VERBATIM)
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND korvex_icon_pngs ${png})
endforeach()
add_custom_target(korvex_icons ALL DEPENDS ${korvex_icon_pngs})
install(FILES ${korvex_pkg_dir}/korvex.svg DESTINATION share/icons/hicolor/scalable/apps)

configure_file(${korvex_pkg_dir}/com.korvex.Korvex.metainfo.xml
               ${korvex_pkg_out}/com.korvex.Korvex.metainfo.xml @ONLY)
install(FILES ${korvex_pkg_out}/com.korvex.Korvex.metainfo.xml DESTINATION share/metainfo)

# The copyright file (machine-readable format): the client, the engine, and
# each third-party part compiled into the client or its resources, with the
# full texts installed beside it.
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: korvex
Source: https://korvex.net/

Files: *
Copyright: Korvex
License: LicenseRef-proprietary
 All rights reserved. The licences of the parts below are in
 /usr/share/doc/korvex/licenses/.
")
foreach(entry IN LISTS KORVEX_LICENSE_SOURCES)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 id)
    list(GET parts 1 license)
    string(APPEND copyright "
Files: (compiled into the client) ${id}
License: ${license}
 See /usr/share/doc/korvex/licenses/${id}.txt.
")
endforeach()
file(WRITE ${korvex_pkg_out}/copyright.new "${copyright}")
configure_file(${korvex_pkg_out}/copyright.new ${korvex_pkg_out}/copyright COPYONLY)
install(FILES ${korvex_pkg_out}/copyright DESTINATION share/doc/korvex)
install(FILES ${KORVEX_LICENSE_FILES} DESTINATION share/doc/korvex/licenses)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VENDOR Korvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korvex desktop VPN client")
# CPack indents each line and marks the empty ones.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sign in to your Korvex account, pick an exit location and connect;
with a tray icon, desktop notifications and korvex:// link handling.

${korvex_engine_note}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Korvex <support@korvex.net>")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://korvex.net/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the linker cannot see: the QML modules the screens import and the
# toolkit's platform and image plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qml6-module-qtqml, qml6-module-qtqml-models, \
qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, \
qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qtmultimedia")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
