target_sources(zorbelo_game PRIVATE
  play/BestScores.cpp
  play/Board.cpp
  play/CounterPanes.cpp
  play/FrameTick.cpp
  play/GameState.cpp
  play/Goals.cpp
  play/Player.cpp
  play/PlayerList.cpp
  play/SoundBank.cpp
)
