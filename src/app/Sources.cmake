target_sources(zorbelo_core PRIVATE
  app/GameApp.cpp
  app/GameDoc.cpp
  app/GameView.cpp
  app/GameView.h
  app/MainFrame.cpp
  app/MainFrame.h
)
