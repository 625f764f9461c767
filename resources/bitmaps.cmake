# Bitmaps built into the program: bmpgen renders every picture listed in art/bitmaps.txt from its
# SVG source, and the resource compiler embeds the results in the platform library as
# :/bitmaps/<id>.dib.
set(ZORBELO_ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(ZORBELO_BITMAP_MANIFEST ${ZORBELO_ART_DIR}/bitmaps.txt)
set(ZORBELO_BITMAP_DIR ${CMAKE_CURRENT_BINARY_DIR}/bitmaps)

# The list of outputs comes from the manifest, so editing it must re-run the configure step.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORBELO_BITMAP_MANIFEST})
file(STRINGS ${ZORBELO_BITMAP_MANIFEST} _bitmap_lines REGEX "^[ \t]*[0-9]")

set(_bitmap_files)
set(_bitmap_sources)
set(_bitmap_ids)
foreach(_line IN LISTS _bitmap_lines)
  if(NOT _line MATCHES "^[ \t]*([0-9]+)[ \t]+([A-Z][A-Za-z0-9]*)[ \t]+[0-9]+[ \t]+[0-9]+[ \t]+([^ \t]+)")
    message(FATAL_ERROR "${ZORBELO_BITMAP_MANIFEST}: cannot read the line '${_line}'")
  endif()
  set(_source ${ZORBELO_ART_DIR}/${CMAKE_MATCH_3})
  if(NOT EXISTS ${_source})
    message(FATAL_ERROR "${ZORBELO_BITMAP_MANIFEST}: bitmap ${CMAKE_MATCH_1} needs ${_source}, which does not exist")
  endif()
  list(APPEND _bitmap_files ${ZORBELO_BITMAP_DIR}/${CMAKE_MATCH_1}.dib)
  list(APPEND _bitmap_sources ${_source})
  string(APPEND _bitmap_ids "inline constexpr unsigned kBitmap${CMAKE_MATCH_2} = ${CMAKE_MATCH_1};\n")
endforeach()
list(REMOVE_DUPLICATES _bitmap_sources)

# The id of every bitmap by its name, for the code: platform/BitmapIds.h in the build tree. It is
# rewritten only when the manifest's names or ids change. A name listed twice does not compile.
set(ZORBELO_BITMAP_IDS_DIR ${CMAKE_CURRENT_BINARY_DIR}/include)
file(CONFIGURE OUTPUT ${ZORBELO_BITMAP_IDS_DIR}/platform/BitmapIds.h
  CONTENT "// Generated from resources/art/bitmaps.txt: the id of every bitmap of the game.\n#pragma once\n\n${_bitmap_ids}"
  @ONLY)
target_include_directories(zorbelo_platform PUBLIC ${ZORBELO_BITMAP_IDS_DIR})

add_custom_command(
  OUTPUT ${_bitmap_files}
  COMMAND bmpgen ${ZORBELO_BITMAP_MANIFEST} ${ZORBELO_ART_DIR} ${ZORBELO_BITMAP_DIR}
  DEPENDS bmpgen ${ZORBELO_BITMAP_MANIFEST} ${_bitmap_sources}
  COMMENT "Rendering the game's bitmaps"
  VERBATIM)

# Stored uncompressed, so FindBitmapResource hands out the embedded bytes themselves. On the static
# platform library, Qt links the resource as an object library into every executable, so it
# registers itself at start-up without Q_INIT_RESOURCE.
qt_add_resources(zorbelo_platform zorbelo_bitmaps
  PREFIX /bitmaps
  BASE ${ZORBELO_BITMAP_DIR}
  FILES ${_bitmap_files}
  OPTIONS -no-compress)

# The sources themselves and their manifest, for the pictures the game renders at other scales
# than 1: :/art/bitmaps.txt and :/art/<source>.svg. Compressed with zlib, which Qt loads anyway:
# with rcc's default, zstd, a quarter of a megabyte of that library's code became resident just to
# unpack these files.
qt_add_resources(zorbelo_graphics zorbelo_art_sources
  PREFIX /art
  BASE ${ZORBELO_ART_DIR}
  FILES ${ZORBELO_BITMAP_MANIFEST} ${_bitmap_sources}
  OPTIONS -compress-algo zlib)
