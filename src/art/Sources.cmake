# The art sources' manifest and renderer, shared by the bitmap builder (at build time) and the game
# (at run time). It gets the warnings but never the sanitizer flags: bmpgen links it too.
add_library(zorbelo_art STATIC art/ArtSource.cpp art/ArtSource.h)
target_include_directories(zorbelo_art PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(zorbelo_art PRIVATE -Wall -Wextra -Wpedantic)
if(ZORBELO_WERROR)
  target_compile_options(zorbelo_art PRIVATE -Werror)
endif()
target_link_libraries(zorbelo_art PUBLIC Qt6::Gui Qt6::Svg)
