target_sources(zorbelo_ui PRIVATE
  app/CommandLine.cpp
  app/CommandLine.h
  app/GameApp.cpp
  app/GameSettings.cpp
  app/GameSettings.h
  app/GameDoc.cpp
  app/GameView.cpp
  app/GameView.h
  app/MainFrame.cpp
  app/MainFrame.h
  app/MenuCommands.h
)
