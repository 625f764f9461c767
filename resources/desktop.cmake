# Desktop integration: the menu entry, the software-centre entry and the program's icon (also built
# into the program for its window), the icon's PNG sizes rendered at build time, the licence and the
# manual page. Everything installed is named by the one desktop id.
set(ZORBELO_DESKTOP_ID org.zorbelo.Zorbelo)
set(ZORBELO_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
set(ZORBELO_ICON_SVG ${ZORBELO_DESKTOP_DIR}/zorbelo.svg)
set(ZORBELO_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(ZORBELO_ICON_SIZES 16 22 24 32 48 64 128 256)

qt_add_resources(zorbelo_ui "zorbelo_icons"
  PREFIX "/icons"
  BASE ${ZORBELO_DESKTOP_DIR}
  FILES ${ZORBELO_ICON_SVG})

set(_icon_pngs)
foreach(_size IN LISTS ZORBELO_ICON_SIZES)
  list(APPEND _icon_pngs ${ZORBELO_ICON_DIR}/${_size}x${_size}/apps/${ZORBELO_DESKTOP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${_icon_pngs}
  COMMAND icongen ${ZORBELO_ICON_SVG} ${ZORBELO_ICON_DIR} ${ZORBELO_DESKTOP_ID} ${ZORBELO_ICON_SIZES}
  DEPENDS icongen ${ZORBELO_ICON_SVG}
  COMMENT "Rendering the desktop icon's PNG sizes"
  VERBATIM)
add_custom_target(zorbelo_icon_pngs ALL DEPENDS ${_icon_pngs})

set(ZORBELO_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${ZORBELO_DESKTOP_ID}.metainfo.xml)
configure_file(${ZORBELO_DESKTOP_DIR}/${ZORBELO_DESKTOP_ID}.metainfo.xml.in ${ZORBELO_METAINFO} @ONLY)
set(ZORBELO_MANPAGE ${CMAKE_CURRENT_BINARY_DIR}/zorbelo.6)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/zorbelo.6.in ${ZORBELO_MANPAGE} @ONLY)

install(FILES ${ZORBELO_DESKTOP_DIR}/${ZORBELO_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORBELO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZORBELO_ICON_SVG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZORBELO_DESKTOP_ID}.svg)
install(DIRECTORY ${ZORBELO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${ZORBELO_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
