// The game view: tick, aim, fire, resolve, commands and paint.
#include "app/GameView.h"

#include "app/GameSettings.h"
#include "app/GameDoc.h"
#include "booths/BoothList.h"
#include "booths/ClownBooth.h"
#include "booths/Gallery.h"
#include "booths/Shot.h"
#include "booths/Sounds.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/BestScoresDlg.h"
#include "dialogs/HelpViewer.h"
#include "dialogs/SettingsDlg.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Palette.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "graphics/StageLayout.h"
#include "platform/BitmapIds.h"
#include "platform/StatusBar.h"
#include "platform/Translate.h"
#include "play/FrameTick.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <array>
#include <cmath>

namespace {

constexpr unsigned kSightFlags = SPRITE_TRANSPARENT;

constexpr const char* kMessageReady = QT_TRANSLATE_NOOP("CGameView", "Right button to start, left to shoot.");
constexpr const char* kMessagePractice = QT_TRANSLATE_NOOP("CGameView", "Practice");
constexpr const char* kMessagePracticeRebuilt = QT_TRANSLATE_NOOP("CGameView", "Practice.");
constexpr const char* kMessageTryAgain = QT_TRANSLATE_NOOP("CGameView", "Try Again.");

void PlaySound(int nIndex)
{
    g_pSoundBank->Play(nIndex);
}

// The wait cursor for as long as the scenery is being painted.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

CGameView::CGameView(CGameDoc& doc, QWidget* pParent) : QWidget(pParent), m_doc(doc)
{
    // The stage paints every pixel it is asked for; nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);  // only the gun shows where the muzzle is
    // No booth is ever cut off: the gallery is laid out for at least 640 x 480 logical pixels.
    setMinimumSize(kMinLogicalWidth, kMinLogicalHeight);
    UpdateLayout();
}

CGameView::~CGameView()
{
    StopTimer();
    // The view goes before the world (the frame is torn down first), so the list still exists.
    g_pSpriteList->RemoveSprite(m_pSight.get());
}

// ---- start-up and repaint ------------------------------------------------------------------

void CGameView::OnInitialUpdate()
{
    emit documentTitleChanged(QStringLiteral("Zorbelo"));
    if (g_pStage == nullptr) {
        // The first gallery stands on a second stage: the scenery of a first one was only ever
        // thrown away, but the booths and the second scenery follow on from the random numbers
        // it drew. Draw them alone, painting nothing.
        UpdateLayout();
        CStage::LayOutPrizes(m_layout.logical.width, m_layout.logical.height, m_layout.dScale);
        SetUpGallery();
    } else {
        CAboutDlg about(window());
        about.exec();
        PlaySound(SOUND_COCK);
        m_bReady = true;
        // A resize while the splash was up found the gallery not ready to be rebuilt: build it
        // now for the window as it is.
        UpdateLayout();
        if (g_pStage->GetSize() != m_layout.logical || g_pStage->GetScale() != m_layout.dScale)
            SetUpGallery();
        ResumeAfterDialog();
        InvalidateClient();
        UpdateDirty();
    }
}

void CGameView::UpdateLayout()
{
    m_layout = ChooseStageLayout(width(), height(), devicePixelRatioF());
}

void CGameView::InvalidateClient()
{
    *g_pDirtyRect = Rect{0, 0, m_layout.logical.width, m_layout.logical.height};
}

void CGameView::UpdateDirty()
{
    // Before every repaint the sight follows the gun, the ammunition and the board.
    UpdateSight();
    if (g_pDirtyRect->IsEmpty())
        return;
    // One paint for the whole region, however many rectangles it holds.
    const Rect client{0, 0, m_layout.logical.width, m_layout.logical.height};
    QRegion region;
    for (const Rect& d : *g_pDirtyRect) {
        const Rect r = IntersectRect(d, client);
        if (IsRectEmpty(r))
            continue;
        const Rect w = ToDeviceCover(r, m_layout.dZoom);
        region += QRect(w.left, w.top, w.Width(), w.Height());
    }
    if (region.isEmpty()) {
        g_pDirtyRect->Clear();  // all of it outside the window: nothing to show
        return;
    }
    repaint(region);
}

void CGameView::paintEvent(QPaintEvent* pEvent)
{
    if (g_pStage == nullptr)
        return;
    // Whatever the window system asks for is recomposed too, not only what the game dirtied.
    for (const QRect& asked : pEvent->region()) {
        g_pDirtyRect->Add(ToLogicalCover(
            Rect{asked.left(), asked.top(), asked.right() + 1, asked.bottom() + 1}, m_layout.dZoom));
    }
    if (g_pDirtyRect->IsEmpty())
        InvalidateClient();
    QPainter painter(this);
    // The strips right of and below the frame (less than a logical pixel wide) stay black.
    const qreal ratio = devicePixelRatioF();
    const QRectF frame(0, 0, g_pStage->GetDeviceSize().width() / ratio, g_pStage->GetDeviceSize().height() / ratio);
    if (!frame.contains(QRectF(pEvent->rect()))) {
        painter.fillRect(QRectF(frame.right(), 0, width() - frame.right(), height()), Qt::black);
        painter.fillRect(QRectF(0, frame.bottom(), width(), height() - frame.bottom()), Qt::black);
    }
    g_pStage->Present(&painter);
    g_pDirtyRect->Clear();
}

void CGameView::CreateStage()
{
    UpdateLayout();
    InvalidateClient();
    const bool bPracticeWall = g_pGameState->GetMode() == ModePractice;
    {
        const WaitCursor wait;
        m_doc.CreateStage(m_layout.logical.width, m_layout.logical.height, bPracticeWall,
                          m_layout.dScale);
    }
    // The whole window is due; the caller repaints it once the gallery stands.
    InvalidateClient();
}

void CGameView::SetUpGallery()
{
    // Hiding the board takes its sprites out of the sprite list and the running prize shows out
    // of the booth list, so the two DeleteAll calls below leave them alone.
    const bool bBoardShown = g_pGameState->IsBoardShown() != 0;
    if (bBoardShown)
        g_pGameState->HideBoard(true);
    // The turn's paid shots in flight are deleted with the booths: the turn gets them back.
    g_pGameState->ReturnShotsInFlight();
    g_pBoothList->DeleteAll();
    // The sight is the view's own: it leaves the list before the list deletes what it holds.
    g_pSpriteList->RemoveSprite(m_pSight.get());
    g_pSpriteList->DeleteAll();

    UpdateLayout();
    *g_pScreenSize = m_layout.logical;
    BuildGallery(g_pScreenSize->width, g_pScreenSize->height);

    // The player's marker pattern survives the new stage; the gun's points start again at (0, 0).
    const int nStock = g_pStage != nullptr ? g_pStage->GetGun()->GetStockBitmap() : CGun::kPracticeStockBitmap;
    CreateStage();
    g_pStage->GetGun()->SetStockBitmap(nStock);

    if (bBoardShown)
        g_pGameState->ShowBoard(true);
    g_pGameState->LayoutBoard();
    InvalidateClient();
    UpdateDirty();
    WriteMessagePane(kMessagePracticeRebuilt);
}

void CGameView::WriteMessagePane(const char* pszPractice)
{
    switch (g_pGameState->GetMode()) {
    case ModePlaying:
        g_pStatusBar->SetMessage(g_pGameState->GetGoalText());
        break;
    case ModePractice:
        g_pStatusBar->SetMessage(Translate("CGameView", g_pGameState->IsBoardShown() ? kMessageTryAgain : pszPractice));
        break;
    default:
        g_pStatusBar->SetMessage(Translate("CGameView", kMessageReady));
        break;
    }
}

void CGameView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    UpdateLayout();
    *g_pScreenSize = m_layout.logical;
    m_ptLastMouse = Point{};
    if (g_pStage != nullptr && m_bReady)
        SetUpGallery();
}

void CGameView::OnActivateView(bool bActivating)
{
    // The window losing the focus to another program's pauses the game; a dialog of the game's
    // own only holds the clock while it is open. Only a change from active counts: a window that
    // never became active again after the start-up splash (no window manager) is not paused.
    const bool bWasActive = m_bActive;
    const bool bWasPaused = IsPaused();
    m_bActive = bActivating;
    if (bActivating)
        m_bInactive = false;
    else if (bWasActive && m_bReady && QApplication::activeModalWidget() == nullptr)
        m_bInactive = true;
    UpdatePause(bWasPaused);
    if (bActivating) {
        if (m_nTimerID == 0 && m_bReady)
            StartTimer();
    } else {
        StopTimer();
    }
    if (g_pStage != nullptr) {
        InvalidateClient();
        UpdateDirty();
    }
}

// ---- the clock -----------------------------------------------------------------------------

void CGameView::SetTimeSource(TimeSource fnNowMs)
{
    const bool bRunning = IsTimerRunning();
    StopTimer();
    m_fnNowMs = std::move(fnNowMs);
    m_bTickedYet = false;
    if (bRunning)
        StartTimer();
}

void CGameView::SetClockRule(int nFrameMs, int nMinTickGapMs)
{
    const bool bRunning = IsTimerRunning();
    StopTimer();
    m_nFrameMs = nFrameMs;
    m_nMinTickGapMs = nMinTickGapMs;
    if (bRunning)
        StartTimer();
}

std::int64_t CGameView::Now() const
{
    if (m_fnNowMs)
        return m_fnNowMs();
    static QElapsedTimer s_clock;
    if (!s_clock.isValid())
        s_clock.start();
    return s_clock.elapsed();
}

void CGameView::ResumeAfterDialog()
{
    // Closing one of the game's own dialogs returns to the game's window. Not every window
    // system activates it again by itself, so the view asks for it; a deactivation that follows
    // holds the gallery again.
    window()->activateWindow();
    const bool bWasPaused = IsPaused();
    m_bActive = true;
    m_bInactive = false;
    UpdatePause(bWasPaused);
    if (m_bReady)
        StartTimer();
}

bool CGameView::CanTick() const
{
    // A modal dialog (the splash, Game Settings, About) holds the game still even where the
    // window system leaves the frame active.
    return m_bReady && m_bActive && !IsPaused() && QApplication::activeModalWidget() == nullptr;
}

void CGameView::StartTimer()
{
    if (m_nTimerID != 0 || IsPaused())
        return;
    // On a simulated clock the clock's owner delivers the ticks; the id only says it runs.
    m_nTimerID = m_fnNowMs ? kFrameTimerId : startTimer(m_nFrameMs, Qt::PreciseTimer);
}

void CGameView::StopTimer()
{
    if (m_nTimerID != 0 && !m_fnNowMs)
        killTimer(m_nTimerID);
    m_nTimerID = 0;
}

void CGameView::UpdatePause(bool bWasPaused)
{
    emit pausedByPlayerChanged(m_bPaused);
    const bool bPaused = IsPaused();
    if (bPaused == bWasPaused)
        return;
    if (bPaused)
        StopTimer();
    emit pauseChanged(bPaused, tr("Paused"));
    if (!bPaused && m_bReady)
        StartTimer();
}

void CGameView::OnPause()
{
    const bool bWasPaused = IsPaused();
    m_bPaused = !m_bPaused;
    UpdatePause(bWasPaused);
}

// ---- input ---------------------------------------------------------------------------------

void CGameView::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The game aims in logical pixels.
    const QPointF pos = pEvent->position() / m_layout.dZoom;
    OnMouseMove(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

void CGameView::OnMouseMove(int x, int y)
{
    // While paused the gun stands still too; the next move after the pause catches up with the
    // pointer, since the last position seen is kept.
    if (g_pStage == nullptr || IsPaused())
        return;
    *g_pDirtyRect = AimGun(*g_pStage->GetGun(), x - m_ptLastMouse.x, y - m_ptLastMouse.y);
    // The gallery moves faster while aiming, by one tick at most per half period. A mouse event
    // costs one paint: the tick's, which shows the gun's move too, or else the gun's own.
    if (CanTick() && TickDue())
        RunTick();
    else
        UpdateDirty();
    m_ptLastMouse = Point{x, y};
}

void CGameView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        OnLButtonDown();
    else if (pEvent->button() == Qt::RightButton)
        OnRButtonDown();
    else
        QWidget::mousePressEvent(pEvent);
}

void CGameView::OnLButtonDown()
{
    int nAmmo = 0;
    if (g_pStage == nullptr || IsPaused() || !AmmunitionNow(nAmmo))
        return;
    const int nMode = g_pGameState->GetMode();
    // Beyond the cap a click costs nothing: no shot, no sound, no shot off the turn.
    if (CShot::InFlight() >= CShot::kMaxInFlight)
        return;
    auto* pShot = new CShot(CShot::AimOf(*g_pStage->GetGun(), nAmmo));
    PlaySound(SOUND_SHOOT);
    if (nMode == ModePlaying) {
        // The shot belongs to this turn, and says whether it cost one of the turn's shots.
        pShot->m_nTurn = g_pGameState->GetTurn();
        pShot->m_bPaid = g_pGameState->UseShot();
    }
    if (!g_pBoothList->AddTail(pShot)) {
        delete pShot;
        return;
    }
    *g_pDirtyRect = pShot->GetRect();
    UpdateDirty();
}

bool CGameView::AmmunitionNow(int& nAmmo) const
{
    const int nMode = g_pGameState->GetMode();
    if (nMode == ModePlaying)
        nAmmo = g_pGameState->GetCurrentPlayer()->GetAmmunition();
    else if (nMode == ModePractice && !g_pGameState->IsBoardShown())
        nAmmo = m_nPracticeAmmo;
    else
        return false;
    return true;
}

// ---- the sight -----------------------------------------------------------------------------

void CGameView::SetSightShown(bool bShown)
{
    m_bSightShown = bShown;
    emit sightToggled(bShown);
    UpdateDirty();
}

void CGameView::OnShowSight()
{
    SetSightShown(!m_bSightShown);
    if (g_pGameSettings != nullptr)
        g_pGameSettings->SaveSight(m_bSightShown);
}

void CGameView::UpdateSight()
{
    int nAmmo = 0;
    const bool bShow = m_bSightShown && g_pStage != nullptr && AmmunitionNow(nAmmo);
    const bool bLinked = g_pSpriteList->Contains(m_pSight.get());
    if (!bShow) {
        if (bLinked) {
            g_pSpriteList->RemoveSprite(m_pSight.get());
            m_pSight->Invalidate();
        }
        return;
    }
    if (!m_pSight)
        m_pSight = std::make_unique<CSprite>(kBitmapSight, kSightFlags, 0, 0);
    // Centred on the middle of where the next shot's impact would be.
    const Rect landing = CShot::LandingOf(CShot::AimOf(*g_pStage->GetGun(), nAmmo));
    const int x = landing.left + landing.Width() / 2 - m_pSight->GetWidth() / 2;
    const int y = landing.top + landing.Height() / 2 - m_pSight->GetHeight() / 2;
    if (bLinked && m_pSight->GetLeft() == x && m_pSight->GetTop() == y)
        return;
    m_pSight->Invalidate();
    m_pSight->SetPosition(x, y);
    m_pSight->Invalidate();
    if (!bLinked)
        g_pSpriteList->AddSprite(m_pSight.get());
}

void CGameView::OnRButtonDown()
{
    if (g_pGameState->GetMode() != ModeReady || IsPaused())
        return;
    if (auto* pClowns = static_cast<CClownBooth*>(g_pBoothList->FindByType(BOOTH_CLOWNS)))
        pClowns->RebuildClowns();
    if (auto* pClowns = static_cast<CClownBooth*>(g_pBoothList->FindByType(BOOTH_CLOWNS)))
        pClowns->RedrawBoard();
    g_pGameState->StartTurn();
    UpdateDirty();
}

void CGameView::keyPressEvent(QKeyEvent* pEvent)
{
    OnKeyDown(pEvent->key());
    QWidget::keyPressEvent(pEvent);
}

void CGameView::OnKeyDown(int nQtKey)
{
    switch (nQtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (g_pStage != nullptr)
            OnRButtonDown();
        break;
    default:
        break;
    }
}

// ---- the frame tick -------------------------------------------------------------------------

void CGameView::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_nTimerID)
        OnTimer();
    else
        QWidget::timerEvent(pEvent);
}

void CGameView::OnTimer()
{
    if (CanTick() && TickDue())
        RunTick();
}

bool CGameView::TickDue() const
{
    return !m_bTickedYet || Now() - m_nLastTickMs >= m_nMinTickGapMs;
}

void CGameView::RunTick()
{
    m_nLastTickMs = Now();
    m_bTickedYet = true;
    ++m_nTicksRun;
    const bool bTurnEnded = FrameTick();
    UpdateDirty();
    // A turn that ends in practice mode was the game's last.
    if (bTurnEnded && g_pGameState->GetMode() == ModePractice)
        OnGameOver();
}

void CGameView::OnGameOver()
{
    // Who took part: the named players, or the first one when nobody was named.
    m_lastGame.clear();
    std::vector<const CPlayer*> players;
    for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext()) {
        if (!p->GetName().empty())
            players.push_back(p);
    }
    if (players.empty() && g_pPlayerList->GetFirst() != nullptr)
        players.push_back(g_pPlayerList->GetFirst());
    const std::string strDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    QStringList announced;
    m_nLastBestPlace = -1;
    for (const CPlayer* p : players) {
        const std::string strName = p->GetName().empty()
            ? QCoreApplication::translate("CGameView", "Player 1").toStdString()
            : p->GetName();
        m_lastGame.push_back(GameResult{strName, p->m_nScore, p->m_nPrizesWon});
        const int nPlace = m_bestScores.Insert(BestScore{strName, p->m_nScore, p->GetSkillLevel(), strDate});
        if (nPlace < 0)
            continue;
        // A later player's entry may push an earlier one down: the place marked is the last made.
        m_nLastBestPlace = nPlace;
        announced << QCoreApplication::translate("CGameView", "%1, %n points", nullptr, p->m_nScore)
                         .arg(QString::fromStdString(strName));
    }
    if (announced.isEmpty())
        return;
    if (g_pGameSettings != nullptr)
        g_pGameSettings->SaveBestScores(m_bestScores);
    if (g_pStatusBar != nullptr) {
        const int nCount = static_cast<int>(announced.size());
        const QString strText = QCoreApplication::translate("CGameView", "Try again. New best score: %1.",
                                                            nullptr, nCount);
        g_pStatusBar->SetMessage(strText.arg(announced.join(QStringLiteral("; "))).toStdString());
    }
}

// ---- commands ------------------------------------------------------------------------------

void CGameView::BuyTickets(int nTickets)
{
    g_pGameState->NextTurn(nTickets);
    m_ptLastMouse = Point{};
    SetUpGallery();
}

void CGameView::OnBuyOneTicket() { BuyTickets(1); }
void CGameView::OnBuyFiveTickets() { BuyTickets(5); }
void CGameView::OnBuyTenTickets() { BuyTickets(10); }

void CGameView::Practice(int nAmmunition)
{
    m_nPracticeAmmo = nAmmunition;
    if (g_pGameState->IsBoardShown())
        g_pGameState->HideBoard(false);
    g_pGameState->SetMode(ModePractice);
    if (g_pStage != nullptr)
        g_pStage->GetGun()->SetStockBitmap(CGun::kPracticeStockBitmap);
    m_ptLastMouse = Point{};
    SetUpGallery();
    if (g_pStatusBar != nullptr)
        g_pStatusBar->SetMessage(Translate("CGameView", kMessagePractice));
    PlaySound(SOUND_COCK);
}

void CGameView::OnPracticeBuckshot() { Practice(0); }
void CGameView::OnPracticeCorks() { Practice(1); }
void CGameView::OnPracticeBBs() { Practice(2); }

void CGameView::OnGameSettings()
{
    StopTimer();
    {
        CSettingsDlg dlg(this);
        if (CPlayer* pFirst = g_pPlayerList->GetFirst())
            CSettingsDlg::FillFromPlayer(dlg, *pFirst);
        dlg.exec();  // the dialog writes the edits into the players itself
    }
    if (g_pGameSettings != nullptr)
        g_pGameSettings->SavePlayers(*g_pPlayerList);
    WriteMessagePane(kMessagePractice);
    ResumeAfterDialog();
}

void CGameView::OnSound()
{
    const bool bOn = !g_pSoundBank->IsEnabled();
    g_pSoundBank->Enable(bOn);
    if (g_pGameSettings != nullptr)
        g_pGameSettings->SaveSound(bOn);
    emit soundToggled(bOn);
}

void CGameView::OnHelpContents() { CHelpViewer::ShowHelp(window(), CHelpViewer::HELP_CONTENTS); }
void CGameView::OnHowToPlay() { CHelpViewer::ShowHelp(window(), CHelpViewer::HELP_HOW_TO_PLAY); }
void CGameView::OnOtherGames() { CHelpViewer::ShowHelp(window(), CHelpViewer::HELP_OTHER_GAMES); }

void CGameView::OnFullScreen()
{
    emit fullScreenToggled();
}

void CGameView::OnBestScores()
{
    StopTimer();
    {
        CBestScoresDlg dlg(window(), m_bestScores, m_lastGame, m_nLastBestPlace);
        dlg.exec();
    }
    ResumeAfterDialog();
}

void CGameView::OnAbout()
{
    QApplication::beep();
    StopTimer();
    {
        CAboutDlg about(window());
        about.exec();
    }
    ResumeAfterDialog();
}
