target_sources(zorbelo_graphics PRIVATE
  graphics/BitmapImage.cpp
  graphics/BitmapImage.h
  graphics/Blit.cpp
  graphics/BoardText.cpp
  graphics/DirtyRegion.cpp
  graphics/Globals.cpp
  graphics/Gun.cpp
  graphics/Palette.cpp
  graphics/PictureSpans.cpp
  graphics/PrizeShade.cpp
  graphics/ScaledPicture.cpp
  graphics/Scenery.cpp
  graphics/Sprite.cpp
  graphics/SpriteList.cpp
  graphics/Stage.cpp
  graphics/StageLayout.cpp
)
