target_sources(zorbelo_platform PRIVATE
  platform/BitmapResource.cpp
  platform/CursorList.h
  platform/DataFiles.cpp
  platform/FreeMemory.cpp
  platform/Random.cpp
  platform/Rect.cpp
  platform/SoundOutput.cpp
  platform/StatusBar.cpp
  platform/Translate.cpp
  platform/Translate.h
  platform/Translations.cpp
  platform/Translations.h
)
