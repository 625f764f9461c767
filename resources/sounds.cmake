# Sound effects beside the program: synthesised by wavgen into the game's output folder, installed
# with the other data files.
set(ZORBELO_SOUND_FILES
  SDuck.wav SBall.wav SRace.wav SLight.wav SSpinner.wav
  SClown.wav SRocket.wav SBallon.wav SShoot.wav SCock.wav)

# Beside the zorbelo executable: the game looks there first.
set(ZORBELO_SOUND_DIR ${ZORBELO_OUTPUT_DIR})
list(TRANSFORM ZORBELO_SOUND_FILES PREPEND ${ZORBELO_SOUND_DIR}/ OUTPUT_VARIABLE ZORBELO_SOUND_OUTPUTS)

add_custom_command(
  OUTPUT ${ZORBELO_SOUND_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORBELO_SOUND_DIR}
  COMMAND wavgen ${ZORBELO_SOUND_DIR}
  DEPENDS wavgen
  COMMENT "Synthesising the sound effects"
  VERBATIM)
add_custom_target(zorbelo_sounds ALL DEPENDS ${ZORBELO_SOUND_OUTPUTS})
add_dependencies(zorbelo zorbelo_sounds)

install(FILES ${ZORBELO_SOUND_OUTPUTS} DESTINATION ${CMAKE_INSTALL_DATADIR}/zorbelo)
