target_sources(zorbelo_core PRIVATE
  app/DemoWindow.cpp
  app/DemoWindow.h
  app/DemoWorld.cpp
)
