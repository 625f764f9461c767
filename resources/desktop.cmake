# Desktop integration: the menu entry and the program's icon, which is also built into the program
# for its window.
qt_add_resources(zorbelo_ui "zorbelo_icons"
  PREFIX "/icons"
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/desktop
  FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/zorbelo.svg)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/zorbelo.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/zorbelo.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
