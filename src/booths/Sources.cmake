target_sources(zorbelo_game PRIVATE
  booths/BalloonBooth.cpp
  booths/Booth.cpp
  booths/BoothList.cpp
  booths/BouncingBallsBooth.cpp
  booths/ClownBooth.cpp
  booths/DuckPondBooth.cpp
  booths/FlagsBooth.cpp
  booths/Gallery.cpp
  booths/GreatRaceBooth.cpp
  booths/PrizeShow.cpp
  booths/RedLightBooth.cpp
  booths/RocketBooth.cpp
  booths/Shot.cpp
  booths/Sounds.h
)
