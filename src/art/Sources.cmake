# The art sources' manifest and renderer, shared by the bitmap builder (at build time) and the game
# (at run time).
target_sources(zorbelo_art PRIVATE
  art/ArtIcon.cpp
  art/ArtIcon.h
  art/ArtSource.cpp
  art/ArtSource.h
)
