target_sources(zorbelo_graphics PRIVATE
  graphics/Blit.cpp
  graphics/BoardText.cpp
  graphics/Globals.cpp
  graphics/Gun.cpp
  graphics/Palette.cpp
  graphics/Scenery.cpp
  graphics/Sprite.cpp
  graphics/SpriteList.cpp
  graphics/Stage.cpp
)
