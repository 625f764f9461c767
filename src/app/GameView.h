// CGameView: the window the gallery is drawn and played in. It drives the shared world: the
// frame timer that runs the game's tick, aiming, firing, starting turns, the menu commands, and
// the repaint of the dirty rectangle.
#pragma once

#include "graphics/StageLayout.h"
#include "platform/Rect.h"
#include "play/BestScores.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class CSprite;
#include <vector>

class CGameDoc;

class CGameView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameTimerId = 1;
    // The frame timer's period: the rate the booths' per-tick speeds were tuned on.
    static constexpr int kFrameTickMs = 55;
    // Two ticks are at least half a period apart: a mouse move runs its extra tick only this
    // long after the last tick of either kind, and the timer's tick gives way to a mouse tick
    // that ran less than this before it. So aiming at most doubles the rate, whatever rate the
    // mouse reports at.
    static constexpr int kMinTickGapMs = kFrameTickMs / 2;

    // Milliseconds of a steady clock. The view reads the time only through this.
    using TimeSource = std::function<std::int64_t()>;

    // The view of this document, which outlives it.
    explicit CGameView(CGameDoc& doc, QWidget* pParent = nullptr);
    ~CGameView() override;

    // Run twice at start-up: the first run builds the stage and the gallery, the second shows
    // the About box as a splash, cocks the gun and starts the frame timer.
    void OnInitialUpdate();
    void OnActivateView(bool bActivating);

    // The frame timer: one game tick (FrameTick) and the repaint of what it changed, when the
    // view may tick now (CanTick) and the last tick is kMinTickGapMs old.
    void OnTimer();
    // Moves the gun, and runs one extra tick on the same terms.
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
    void OnShowSight();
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

    // A simulated clock for a test or the bot. With one set the view starts no timer of its own:
    // whoever owns the clock delivers OnTimer every frame period while IsTimerRunning(). Null
    // gives the window's steady clock and timer back.
    void SetTimeSource(TimeSource fnNowMs);
    // The frame period and the least gap between ticks (kFrameTickMs and kMinTickGapMs unless
    // set; a gap of 0 gives every mouse move its tick).
    void SetClockRule(int nFrameMs, int nMinTickGapMs);
    int GetFrameMs() const { return m_nFrameMs; }
    // Ticks only while start-up is over, the window is active and no dialog is open.
    bool CanTick() const;
    // How many game ticks the view has run, from either the timer or the mouse.
    std::uint64_t GetTicksRun() const { return m_nTicksRun; }

    // The sight marks where the next shot would land; on unless the player turns it off.
    bool IsSightShown() const { return m_bSightShown; }
    void SetSightShown(bool bShown);
    // The sight's sprite, linked into g_pSpriteList while it is shown; null before it first was.
    const CSprite* GetSight() const { return m_pSight.get(); }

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
    // The zoom, scale and logical size chosen for the view's size.
    const StageLayout& GetLayout() const { return m_layout; }

signals:
    // The sound bank was switched on or off by the Sound command.
    void soundToggled(bool bOn);
    // The sight was shown or hidden.
    void sightToggled(bool bShown);
    // The document's title, for the caption.
    void documentTitleChanged(const QString& strTitle);
    // The game was paused or goes on again; while paused the message pane shows strMessage.
    void pauseChanged(bool bPaused, const QString& strMessage);
    // The player's own pause (the Pause item's check mark) was set or cleared.
    void pausedByPlayerChanged(bool bPaused);
    // The Full Screen command: the window fills the screen, or leaves it.
    void fullScreenToggled();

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
    // Whether the tick gap allows a tick now.
    bool TickDue() const;
    void RunTick();
    std::int64_t Now() const;
    // Starts the frame timer unless the game is paused.
    void StartTimer();
    void StopTimer();
    // After a modal dialog of the game's own: the window active again and the timer running.
    void ResumeAfterDialog();
    // Follows a change of either pause flag: timer, message pane and the Pause item's check mark.
    void UpdatePause(bool bWasPaused);
    // At game over: every player's result, and the scores that made the best-scores table.
    void OnGameOver();
    void WriteMessagePane(const char* pszPractice);
    // The ammunition a click fires now, or false when a click fires nothing.
    bool AmmunitionNow(int& nAmmo) const;
    // Shows the sight where the next shot lands, or takes it away where no shot can be fired.
    void UpdateSight();
    void UpdateLayout();
    void InvalidateClient();
    // Repaints the dirty rectangle at once.
    void UpdateDirty();

    CGameDoc& m_doc;
    bool m_bReady = false;
    bool m_bActive = false;
    bool m_bPaused = false;
    bool m_bInactive = false;
    CBestScores m_bestScores;
    std::vector<GameResult> m_lastGame;
    int m_nLastBestPlace = -1;
    int m_nTimerID = 0;
    TimeSource m_fnNowMs;
    int m_nFrameMs = kFrameTickMs;
    int m_nMinTickGapMs = kMinTickGapMs;
    std::int64_t m_nLastTickMs = 0;
    bool m_bTickedYet = false;
    std::uint64_t m_nTicksRun = 0;
    int m_nPracticeAmmo = 1;
    Point m_ptLastMouse;
    bool m_bSightShown = true;
    std::unique_ptr<CSprite> m_pSight;
    StageLayout m_layout;
};
