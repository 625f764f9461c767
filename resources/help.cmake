# The help file beside the program: copied next to the zorbelo executable at build time, installed
# with the other data files.
set(ZORBELO_HELP_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/help/zorbelo.html)
set(ZORBELO_HELP_OUTPUT ${ZORBELO_OUTPUT_DIR}/zorbelo.html)

add_custom_command(
  OUTPUT ${ZORBELO_HELP_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBELO_OUTPUT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZORBELO_HELP_SOURCE} ${ZORBELO_HELP_OUTPUT}
  DEPENDS ${ZORBELO_HELP_SOURCE}
  COMMENT "Copying the help file"
  VERBATIM)
add_custom_target(zorbelo_help ALL DEPENDS ${ZORBELO_HELP_OUTPUT})
add_dependencies(zorbelo zorbelo_help)

install(FILES ${ZORBELO_HELP_OUTPUT} DESTINATION ${CMAKE_INSTALL_DATADIR}/zorbelo)
