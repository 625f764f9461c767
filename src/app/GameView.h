// CGameView: the window the gallery is drawn and played in. It drives the shared world: the
// frame timer that runs the game's tick, aiming, firing, starting turns, the menu commands, and
// the repaint of the dirty rectangle.
#pragma once

#include "platform/Rect.h"

#include <QWidget>

class CGameDoc;

class CGameView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameTimerId = 1;
    static constexpr int kFrameTickMs = 10;

    // The view of this document, which outlives it.
    explicit CGameView(CGameDoc& doc, QWidget* pParent = nullptr);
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

    void SetUpGallery();
    void CreateStage();

    bool IsReady() const { return m_bReady; }
    bool IsTimerRunning() const { return m_nTimerID != 0; }
    int GetPracticeAmmo() const { return m_nPracticeAmmo; }
    const Point& GetLastMouse() const { return m_ptLastMouse; }

signals:
    // The sound bank was switched on or off by the Sound command.
    void soundToggled(bool bOn);
    // The document's title, for the caption.
    void documentTitleChanged(const QString& strTitle);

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
    void StartTimer();
    void StopTimer();
    void WriteMessagePane(const char* pszPractice);
    void InvalidateClient();
    // Repaints the dirty rectangle at once.
    void UpdateDirty();

    CGameDoc& m_doc;
    bool m_bReady = false;
    int m_nTimerID = 0;
    int m_nPracticeAmmo = 1;
    Point m_ptLastMouse;
};
