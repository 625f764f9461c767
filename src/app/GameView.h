// CGameView: the window the gallery is drawn and played in. It drives the shared world: the
// frame timer that runs the game's tick, aiming, firing, starting turns, the menu commands, and
// the repaint of the dirty rectangle.
#pragma once

#include "platform/Rect.h"
#include "play/BestScores.h"

#include <QWidget>

#include <vector>

class CGameView : public QWidget {
public:
    static constexpr int kFrameTimerId = 1;
    static constexpr int kFrameTickMs = 10;

    explicit CGameView(QWidget* pParent = nullptr);
    ~CGameView() override;

    // Run twice at start-up: the first run builds the stage and the gallery, the second shows
    // the About box as a splash, cocks the gun and starts the frame timer.
    void OnInitialUpdate();
    void OnActivateView(bool bActivating);

    // The frame tick (FrameTick), then the repaint of what it changed.
    void OnTimer();
    void OnMouseMove(int x, int y);
    void OnLButtonDown();
    void OnRButtonDown();
    // Enter, Esc, Space and the arrow keys start a waiting turn.
    void OnKeyDown(int nQtKey);

    // Menu commands.
    void OnBuyOneTicket();
    void OnBuyFiveTickets();
    void OnBuyTenTickets();
    void OnGameSettings();
    void OnPracticeBuckshot();
    void OnPracticeCorks();
    void OnPracticeBBs();
    void OnSound();
    void OnHelpContents();
    void OnHowToPlay();
    void OnOtherGames();
    void OnAbout();
    void OnFullScreen();
    // Stands the gallery still, or lets it go on.
    void OnPause();
    void OnBestScores();

    void SetUpGallery();
    void CreateStage();

    bool IsReady() const { return m_bReady; }
    bool IsTimerRunning() const { return m_nTimerID != 0; }
    // Paused by the player (P) or because the window is not the active one: no tick, no shot, no
    // aim and no turn start until it ends.
    bool IsPaused() const { return m_bPaused || m_bInactive; }
    bool IsPausedByPlayer() const { return m_bPaused; }

    // The best scores of all runs (read at start-up) and every player's result of the last game.
    void SetBestScores(const CBestScores& scores) { m_bestScores = scores; }
    const CBestScores& GetBestScores() const { return m_bestScores; }
    const std::vector<GameResult>& GetLastGame() const { return m_lastGame; }
    int GetPracticeAmmo() const { return m_nPracticeAmmo; }
    const Point& GetLastMouse() const { return m_ptLastMouse; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    void BuyTickets(int nTickets);
    void Practice(int nAmmunition);
    // Starts the frame timer unless the game is paused.
    void StartTimer();
    void StopTimer();
    // Follows a change of either pause flag: timer, message pane and the Pause item's check mark.
    void UpdatePause(bool bWasPaused);
    // At game over: every player's result, and the scores that made the best-scores table.
    void OnGameOver();
    void WriteMessagePane(const char* pszPractice);
    void InvalidateClient();
    // Repaints the dirty rectangle at once.
    void UpdateDirty();

    bool m_bReady = false;
    bool m_bPaused = false;
    bool m_bInactive = false;
    bool m_bWindowActive = false;
    CBestScores m_bestScores;
    std::vector<GameResult> m_lastGame;
    int m_nLastBestPlace = -1;
    int m_nTimerID = 0;
    int m_nPracticeAmmo = 1;
    Point m_ptLastMouse;
};
