// CPlayer: one player's settings, the tallies of the current game and the player's prize show.
#pragma once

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
    static constexpr unsigned kFirstPrizeBitmap = 209;
    static constexpr unsigned kLastPrizeBitmap = 224;

    // The marker (204, 206, 207 or 208) is the gun's stock pattern and picks the board colour.
    explicit CPlayer(int nMarkerBitmap);
    virtual ~CPlayer();

    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Settings, edited by the Game Settings dialog.
    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }
    int GetIncreaseSkill() const { return m_bIncreaseSkill; }
    void SetIncreaseSkill(int b) { m_bIncreaseSkill = b; }
    int GetDecreaseSkill() const { return m_bDecreaseSkill; }
    void SetDecreaseSkill(int b) { m_bDecreaseSkill = b; }
    int GetSkillLevel() const { return m_nSkillLevel; }
    void SetSkillLevel(int n) { m_nSkillLevel = n; }
    int GetAmmunition() const { return m_nAmmunition; }
    void SetAmmunition(int n) { m_nAmmunition = n; }

    int GetDuckPond() const { return m_bDuckPond; }
    void SetDuckPond(int b) { m_bDuckPond = b; }
    int GetBouncingBalls() const { return m_bBouncingBalls; }
    void SetBouncingBalls(int b) { m_bBouncingBalls = b; }
    int GetGreatRace() const { return m_bGreatRace; }
    void SetGreatRace(int b) { m_bGreatRace = b; }
    int GetRedLightGreenLight() const { return m_bRedLightGreenLight; }
    void SetRedLightGreenLight(int b) { m_bRedLightGreenLight = b; }
    int GetFlagsOfTheWorld() const { return m_bFlagsOfTheWorld; }
    void SetFlagsOfTheWorld(int b) { m_bFlagsOfTheWorld = b; }
    int GetClowningAround() const { return m_bClowningAround; }
    void SetClowningAround(int b) { m_bClowningAround = b; }
    int GetRocketToTheStars() const { return m_bRocketToTheStars; }
    void SetRocketToTheStars(int b) { m_bRocketToTheStars = b; }
    int GetBallonFestival() const { return m_bBallonFestival; }
    void SetBallonFestival(int b) { m_bBallonFestival = b; }

    // Whether the game of this booth type (2 to 9) is in play; false for any other id.
    bool IsGameInPlay(int nGame) const;
    // Sets the in-play flag of the game of this booth type; other ids are ignored.
    void SetGameInPlay(int nGame, int b);

    int GetMarkerBitmap() const { return m_nMarkerBitmap; }

    // Stores the Trick Shot Artist variant just drawn and returns it.
    int SetGoalVariant(int b) { return m_bGoalVariant = b; }

    // The skill entry of a game (booth type 2 to 9); Range Rookie for any other id.
    int GetGameSkill(int nGame) const;
    void SetGameSkill(int nGame, int nSkill);

    // Draws games from the one generator until one in play comes up; returns its booth type.
    int ChooseGame() const;
    // Hands the current prize to the prize show and moves on to the next one (0 after 15).
    void AwardPrize();
    // 209 + index for 0 to 14, 224 for any other index.
    unsigned GetPrizeBitmap() const;

    CPrizeShow* GetPrizeShow() const { return m_pPrizeShow.get(); }

    // Tallies of the current game, read and written directly by the game state and the board.
    int m_nPrizeIndex = 0;
    int m_nPrizesWon = 0;
    int m_nScore = 0;
    int m_nTickets = 0;
    int m_bGoalVariant = 0;
    // Current skill of each game, entry = booth type - 2 (Balloon Festival first).
    std::array<int, 8> m_nGameSkill{1, 1, 1, 1, 1, 1, 1, 1};

private:
    // The in-play flag of the game of this booth type; null for any other id.
    static int CPlayer::*GameFlag(int nGame);

    int m_nMarkerBitmap;
    std::string m_strName;
    int m_bIncreaseSkill = 1;
    int m_bDecreaseSkill = 1;
    int m_nSkillLevel = SKILL_RANGE_ROOKIE;
    int m_nAmmunition = AMMO_CORKS;
    // In the order of the settings dialog's check boxes, not of the booth types.
    int m_bDuckPond = 1;
    int m_bBouncingBalls = 1;
    int m_bGreatRace = 1;
    int m_bRedLightGreenLight = 1;
    int m_bFlagsOfTheWorld = 1;
    int m_bClowningAround = 1;
    int m_bRocketToTheStars = 1;
    int m_bBallonFestival = 1;
    std::unique_ptr<CPrizeShow> m_pPrizeShow;
};
