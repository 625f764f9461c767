// CPlayer: one player's settings, the tallies of the current game and the player's prize show.
#pragma once

#include "platform/BitmapIds.h"

#include <array>
#include <memory>
#include <string>

class CPrizeShow;

// Skill levels and ammunition as the settings dialog offers them.
enum SkillLevel : int {
    SKILL_KIDS_POP_GUN_ALLEY = 0,
    SKILL_RANGE_ROOKIE = 1,
    SKILL_SHARP_SHOOTER = 2,
    SKILL_TRICK_SHOT_ARTIST = 3,
};

enum Ammunition : int {
    AMMO_BUCKSHOT = 0,
    AMMO_CORKS = 1,
    AMMO_BBS = 2,
};

class CPlayer {
public:
    static constexpr int kPrizeCount = 16;
    static constexpr unsigned kFirstPrizeBitmap = kBitmapPrizeBearBrown;
    static constexpr unsigned kLastPrizeBitmap = kBitmapPrizeCar;
    // The markers of the four players, in the player list's order.
    static constexpr std::array<int, 4> kMarkerBitmaps{kBitmapMarkerGreen, kBitmapMarkerRed,
                                                       kBitmapMarkerBlue, kBitmapMarkerYellow};

    // The marker (one of kMarkerBitmaps) is the gun's stock pattern and picks the board colour.
    explicit CPlayer(int nMarkerBitmap);
    ~CPlayer();

    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Settings, edited by the Game Settings dialog.
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }
    bool GetIncreaseSkill() const { return m_bIncreaseSkill; }
    void SetIncreaseSkill(bool b) { m_bIncreaseSkill = b; }
    bool GetDecreaseSkill() const { return m_bDecreaseSkill; }
    void SetDecreaseSkill(bool b) { m_bDecreaseSkill = b; }
    int GetSkillLevel() const { return m_nSkillLevel; }
    void SetSkillLevel(int n) { m_nSkillLevel = n; }
    int GetAmmunition() const { return m_nAmmunition; }
    void SetAmmunition(int n) { m_nAmmunition = n; }

    bool GetDuckPond() const { return m_bDuckPond; }
    void SetDuckPond(bool b) { m_bDuckPond = b; }
    bool GetBouncingBalls() const { return m_bBouncingBalls; }
    void SetBouncingBalls(bool b) { m_bBouncingBalls = b; }
    bool GetGreatRace() const { return m_bGreatRace; }
    void SetGreatRace(bool b) { m_bGreatRace = b; }
    bool GetRedLightGreenLight() const { return m_bRedLightGreenLight; }
    void SetRedLightGreenLight(bool b) { m_bRedLightGreenLight = b; }
    bool GetFlagsOfTheWorld() const { return m_bFlagsOfTheWorld; }
    void SetFlagsOfTheWorld(bool b) { m_bFlagsOfTheWorld = b; }
    bool GetClowningAround() const { return m_bClowningAround; }
    void SetClowningAround(bool b) { m_bClowningAround = b; }
    bool GetRocketToTheStars() const { return m_bRocketToTheStars; }
    void SetRocketToTheStars(bool b) { m_bRocketToTheStars = b; }
    bool GetBallonFestival() const { return m_bBallonFestival; }
    void SetBallonFestival(bool b) { m_bBallonFestival = b; }

    // Whether the game of this booth type (2 to 9) is in play; false for any other id.
    bool IsGameInPlay(int nGame) const;
    // Sets the in-play flag of the game of this booth type; other ids are ignored.
    void SetGameInPlay(int nGame, bool b);

    int GetMarkerBitmap() const { return m_nMarkerBitmap; }

    // Stores the Trick Shot Artist variant just drawn and returns it.
    bool SetGoalVariant(bool b) { return m_bGoalVariant = b; }

    // The skill entry of a game (booth type 2 to 9); Range Rookie for any other id.
    int GetGameSkill(int nGame) const;
    void SetGameSkill(int nGame, int nSkill);

    // Draws games from the one generator until one in play comes up; returns its booth type.
    int ChooseGame() const;
    // Hands the current prize to the prize show and moves on to the next one (0 after 15).
    void AwardPrize();
    // kFirstPrizeBitmap + index for 0 to 14, kLastPrizeBitmap for any other index.
    unsigned GetPrizeBitmap() const;

    CPrizeShow* GetPrizeShow() const { return m_pPrizeShow.get(); }

    // Tallies of the current game, read and written directly by the game state and the board.
    int m_nPrizeIndex = 0;
    int m_nPrizesWon = 0;
    int m_nScore = 0;
    int m_nTickets = 0;
    bool m_bGoalVariant = false;
    // Current skill of each game, entry = booth type - 2 (Balloon Festival first).
    std::array<int, 8> m_nGameSkill{1, 1, 1, 1, 1, 1, 1, 1};

private:
    // The in-play flag of the game of this booth type; null for any other id.
    static bool CPlayer::*GameFlag(int nGame);

    int m_nMarkerBitmap;
    std::string m_strName;
    bool m_bIncreaseSkill = true;
    bool m_bDecreaseSkill = true;
    int m_nSkillLevel = SKILL_RANGE_ROOKIE;
    int m_nAmmunition = AMMO_CORKS;
    // In the order of the settings dialog's check boxes, not of the booth types.
    bool m_bDuckPond = true;
    bool m_bBouncingBalls = true;
    bool m_bGreatRace = true;
    bool m_bRedLightGreenLight = true;
    bool m_bFlagsOfTheWorld = true;
    bool m_bClowningAround = true;
    bool m_bRocketToTheStars = true;
    bool m_bBallonFestival = true;
    std::unique_ptr<CPrizeShow> m_pPrizeShow;
};
