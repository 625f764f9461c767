// CGameState: the referee of turns and games, and the owner of the board and prize sprites.
#pragma once

#include <memory>
#include <string>

class CPlayer;
class CSprite;

enum GameMode : int {
    ModePlaying = 0,   // a turn is in progress: shots count
    ModeReady = 1,     // the board shows the next goal; the right button starts the turn
    ModeLost = 2,      // the turn is lost; EndTurn follows in the same tick
    ModeWon = 3,       // the turn is won; EndTurn follows in the same tick
    ModePractice = 4,  // no turn; with the board shown the game is over
};

// Ownership and order: the destructor hides the board, which walks the player list to stop the
// prize shows, so the player list must outlive the game state. The board and prize sprites belong
// to the game state even while they are linked into g_pSpriteList: whoever clears that list with
// DeleteAll must call HideBoard first (the gallery rebuild hides with pausing, then shows again).
class CGameState {
public:
    CGameState();
    ~CGameState();

    CGameState(const CGameState&) = delete;
    CGameState& operator=(const CGameState&) = delete;

    bool IsBoardShown() const { return m_bBoardShown; }
    int GetMode() const { return m_nMode; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetGame() const { return m_nGame; }
    // The current player, or the first of the player list when there is none yet.
    CPlayer* GetCurrentPlayer() const;

    // Serial of the turn being played, advanced by every StartTurn. The view stamps every shot it
    // fires with it (CShot::m_nTurn) so a shot counts only for the turn it was fired in.
    unsigned GetTurn() const { return m_nTurn; }

    // A game shot was fired: takes one shot off the turn unless none is left, and writes the Ammo
    // pane. True when the shot was paid for (the view keeps that in CShot::m_bPaid).
    bool UseShot();
    // Writes one counter pane (an ID_INDICATOR_ id) in the panes' one format.
    void SetPaneValue(unsigned nPaneId, int nValue);

    // Before a rebuild deletes the shots in flight: the paid shots of the turn being played go
    // back to its ammunition and the Ammo pane, so the turn can still be played to its end.
    void ReturnShotsInFlight();

    // One report of the booth of the turn's game, for a shot fired in turn nShotTurn. Counts only
    // while a turn is played and for a shot of that turn; any other report changes nothing and
    // answers 1. 0 means this very report has lost the turn.
    int ReportHit(int nValue, unsigned nShotTurn);
    // The verdict after a resolved shot: ModeLost, ModeWon, or the mode unchanged.
    int Evaluate();

    // The turn cycle.
    void StartTurn();
    void EndTurn();
    // With tickets: a new game with that many for every named player. With 0: the next turn.
    void NextTurn(int nTickets);
    void NewGame(int nTickets);
    void GameOver();

    // The board sprites. Resuming/pausing is for the gallery rebuild; it keeps the prize shows.
    void ShowBoard(bool bResuming);
    void HideBoard(bool bPausing);
    void LayoutBoard();
    void PausePrizeShows(bool bPause);
    void StopPrizeShows();

    // Writes the result of the last turn and the next goal on the board, and draws that goal.
    void ComposeBoard();

    // What the last ComposeBoard wrote, line by line (empty where it wrote nothing).
    const std::string& GetBoardTitle() const { return m_strBoardTitle; }
    const std::string& GetBoardBody() const { return m_strBoardBody; }
    const std::string& GetBoardBottomLine() const { return m_strBoardBottom; }

    const std::string& GetGoalText() const { return m_strGoal; }
    int GetAmmo() const { return m_nAmmo; }
    int GetGoal() const { return m_nGoal; }
    int GetHits() const { return m_nHits; }
    int GetLastHit() const { return m_nLastHit; }
    CPlayer* GetPlayer() const { return m_pPlayer; }
    CPlayer* GetLastPlayer() const { return m_pLastPlayer; }
    CSprite* GetBoardSprite() const { return m_pBoardSprite.get(); }
    CSprite* GetPrizeSprite() const { return m_pPrizeSprite.get(); }

private:
    void CreateBoardSprites();
    void PlaceBoard();
    void WriteCounterPanes();
    void SetMessage(const std::string& strText) const;
    int SkillEntry() const;
    int PaidShotsInFlight() const;

    CPlayer* m_pPlayer = nullptr;
    int m_nGame = 2;
    int m_nMode = ModePractice;
    int m_nLastHit = 0;
    int m_nAmmo = 0;
    int m_nGoal = 0;
    int m_nHits = 0;
    bool m_bBoardShown = false;
    CPlayer* m_pLastPlayer = nullptr;
    std::string m_strGoal;
    std::unique_ptr<CSprite> m_pPrizeSprite;
    std::unique_ptr<CSprite> m_pBoardSprite;

    unsigned m_nTurn = 0;
    std::string m_strBoardTitle;
    std::string m_strBoardBody;
    std::string m_strBoardBottom;
};

// The document's game state.
extern CGameState* g_pGameState;
