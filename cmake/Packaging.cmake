# Installs Plandor the way a desktop expects a program (launcher entry, themed icons, AppStream
# metadata) and describes the Debian package that CPack builds from that installation.
include(GNUInstallDirs)

set(PLANDOR_ICON_SOURCE "${PROJECT_SOURCE_DIR}/src/app/resources/plandor.png")
set(plandor_icon_dir "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

install(TARGETS plandor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS plandor-rez RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${PLANDOR_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file("${PROJECT_SOURCE_DIR}/packaging/${PLANDOR_APP_ID}.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/packaging/${PLANDOR_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${PLANDOR_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The window's icon, 32 x 32 pixel art in 16 colours, is installed as it is. The larger sizes are
# rendered from a scalable drawing of the same picture, which is installed too.
install(FILES "${PLANDOR_ICON_SOURCE}" DESTINATION ${plandor_icon_dir}/32x32/apps
        RENAME ${PLANDOR_APP_ID}.png)
set(PLANDOR_SCALABLE_ICON "${PROJECT_SOURCE_DIR}/packaging/${PLANDOR_APP_ID}.svg")
install(FILES "${PLANDOR_SCALABLE_ICON}" DESTINATION ${plandor_icon_dir}/scalable/apps)
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(plandor_render_icon packaging/tools/RenderIcon.cpp)
target_link_libraries(plandor_render_icon PRIVATE plandor_warnings Qt6::Svg)
set(plandor_icons "")
foreach(size 48 64 128 256)
    set(icon "${PROJECT_BINARY_DIR}/packaging/icons/${size}/${PLANDOR_APP_ID}.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/packaging/icons/${size}"
        COMMAND plandor_render_icon "${PLANDOR_SCALABLE_ICON}" ${size} "${icon}"
        DEPENDS "${PLANDOR_SCALABLE_ICON}" plandor_render_icon
        COMMENT "Rendering the icon at ${size} x ${size}"
        VERBATIM)
    install(FILES "${icon}" DESTINATION ${plandor_icon_dir}/${size}x${size}/apps)
    list(APPEND plandor_icons "${icon}")
endforeach()
add_custom_target(plandor_icons ALL DEPENDS ${plandor_icons})

# Documentation as Debian lays it out: the licence in machine-readable form, the package's
# changelog and one manual page per program, the last two compressed with gzip -9n (no name,
# no date, so the package is reproducible).
set(plandor_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/plandor)
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" DESTINATION ${plandor_doc_dir})
set(PLANDOR_MAN_PAGES plandor.1 plandor-rez.1)
set(plandor_compressed_docs "")
foreach(doc changelog ${PLANDOR_MAN_PAGES})
    set(compressed "${PROJECT_BINARY_DIR}/packaging/doc/${doc}")
    add_custom_command(OUTPUT "${compressed}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/packaging/${doc}" "${compressed}"
        COMMAND gzip -9nf "${compressed}"
        DEPENDS "${PROJECT_SOURCE_DIR}/packaging/${doc}"
        COMMENT "Compressing ${doc}"
        VERBATIM)
    list(APPEND plandor_compressed_docs "${compressed}.gz")
endforeach()
add_custom_target(plandor_docs ALL DEPENDS ${plandor_compressed_docs})
install(FILES "${PROJECT_BINARY_DIR}/packaging/doc/changelog.gz" DESTINATION ${plandor_doc_dir}
        RENAME changelog.Debian.gz)
foreach(page ${PLANDOR_MAN_PAGES})
    install(FILES "${PROJECT_BINARY_DIR}/packaging/doc/${page}.gz"
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# Debian package plandor_<version>_<arch>.deb. dpkg-shlibdeps finds the libraries the programs
# link (Qt, Qt SVG, GMP, GLU, libOpenGL); the rest is loaded at run time: Qt's X11 platform
# plugin (the offscreen one plandor-rez draws with comes with Qt GUI), the GL driver behind GLX,
# and the font the window and the figures fall back to.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plandor)
set(CPACK_PACKAGE_VENDOR "tím Plandor")
set(CPACK_PACKAGE_CONTACT "tím Plandor <plandor@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PLANDOR_CREDIT_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for plane sections of a cube")
# Each string is one line of the description: Debian wants them under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Plandor shows the section of a cube by the plane through three points,"
    "for stereometry lessons. The user types the points' integer coordinates;"
    "the 3D view shows a translucent cube, the points, the triangle through"
    "them and a large patch of their plane, and can be orbited and zoomed"
    "with the mouse. The command plandor-rez computes the section exactly"
    "(its shape, vertices, sides and area, as text or JSON) and draws"
    "worksheet figures of it as SVG, PDF, PNG or TikZ. The programs' texts"
    "are in Slovak.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of upstream version PROJECT_VERSION; packaging/changelog names it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1, fonts-dejavu-extra")
# Qt's own texts (context menus, standard dialogs) in the user's language; English without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
