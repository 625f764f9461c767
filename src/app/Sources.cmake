target_sources(zorbelo_core PRIVATE
  app/CommandLine.cpp
  app/CommandLine.h
  app/GameApp.cpp
  app/GameSettings.cpp
  app/GameSettings.h
  app/GameDoc.cpp
  app/GameView.cpp
  app/Translations.cpp
  app/Translations.h
  app/GameView.h
  app/MainFrame.cpp
  app/MainFrame.h
)
