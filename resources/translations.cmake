# Translations. The English one holds the plural forms of the English texts and is built into the
# program with any other language's, as :/i18n/zorbelo_<language>.qm. The target
# zorbelo_ts_template writes the template a translator starts from: every text the player sees,
# to translations/zorbelo.ts in the build folder.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ZORBELO_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/zorbelo_en.ts)
qt_add_lrelease(zorbelo_platform
  TS_FILES ${ZORBELO_TS_FILES}
  QM_FILES_OUTPUT_VARIABLE _qm_files
  OPTIONS -silent)
qt_add_resources(zorbelo_platform "zorbelo_translations"
  PREFIX "/i18n"
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${_qm_files})

set(ZORBELO_TS_TEMPLATE ${CMAKE_BINARY_DIR}/translations/zorbelo.ts)
add_custom_target(zorbelo_ts_template
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
  COMMAND Qt6::lupdate -silent -recursive ${PROJECT_SOURCE_DIR}/src -locations relative
          -no-obsolete -ts ${ZORBELO_TS_TEMPLATE}
  COMMENT "Writing the translation template translations/zorbelo.ts"
  VERBATIM)
