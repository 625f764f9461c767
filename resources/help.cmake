# The help file built into the program as :/help/zorbelo.html: no file on disk can stand in for it,
# and the viewer reads nothing else.
qt_add_resources(zorbelo_core zorbelo_help
  PREFIX /help
  BASE ${CMAKE_CURRENT_SOURCE_DIR}/help
  FILES ${CMAKE_CURRENT_SOURCE_DIR}/help/zorbelo.html)
