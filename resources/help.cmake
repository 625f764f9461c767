# The help file built into the program as :/help/zorbelo.html: no file on disk can stand in for it,
# and the viewer reads nothing else. The build writes the version onto its contents page.
set(ZORBELO_HELP_DIR ${CMAKE_CURRENT_BINARY_DIR}/help)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/help/zorbelo.html ${ZORBELO_HELP_DIR}/zorbelo.html @ONLY)
qt_add_resources(zorbelo_ui zorbelo_help
  PREFIX /help
  BASE ${ZORBELO_HELP_DIR}
  FILES ${ZORBELO_HELP_DIR}/zorbelo.html)
