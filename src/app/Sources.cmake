target_sources(zorbelo_core PRIVATE
  app/DemoWindow.cpp
)
