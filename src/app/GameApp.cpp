// Start-up: one document, one frame, the gallery built before the splash.
#include "app/GameApp.h"

#include "app/GameDoc.h"
#include "app/GameSettings.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QCoreApplication>
#include <QAction>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>

namespace {
// Starts the game by building the document, the settings and the frame in that order. InitInstance
// loads the saved state into the globals and the view, shows the window and makes the first
// OnInitialUpdate call itself; the second is left to the event loop. SetUpIdentity has to run
// earlier, since the settings store is opened under the names it sets.
constexpr int kStartWidth = 800;
constexpr int kStartHeight = 600;
}

void CGameApp::SetUpIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zorbelo"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zorbelo.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorbelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBELO_VERSION));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

CGameApp::CGameApp() = default;

CGameApp::~CGameApp()
{
    // The frame was built on the document and the settings on their store, so each goes before the
    // object it refers to.
    m_pFrame.reset();
    if (g_pGameSettings == m_pSettings.get())
        g_pGameSettings = nullptr;
    m_pSettings.reset();
    m_pSettingsStore.reset();
    m_pDoc.reset();
}

bool CGameApp::InitInstance(bool bSplash)
{
    m_pDoc = std::make_unique<CGameDoc>(CGameDoc::SeedNow());
    m_pSettingsStore = std::make_unique<QSettings>();
    m_pSettings = std::make_unique<CGameSettings>(*m_pSettingsStore);
    g_pGameSettings = m_pSettings.get();
    // The players and the sound are those of the last run before the first gallery is built.
    m_pSettings->LoadPlayers(*g_pPlayerList);
    g_pSoundBank->Enable(m_pSettings->LoadSound());

    m_pFrame = std::make_unique<CMainFrame>(*m_pDoc);
    m_pFrame->GetSoundAction()->setChecked(g_pSoundBank->IsEnabled());
    m_pFrame->GetView()->SetBestScores(m_pSettings->LoadBestScores());
    m_pFrame->GetView()->SetSightShown(m_pSettings->LoadSight());
    // Without usable saved geometry restoreGeometry returns false, and the window starts at 800 x
    // 600.
    if (!m_pFrame->restoreGeometry(m_pSettings->LoadGeometry()))
        m_pFrame->resize(kStartWidth, kStartHeight);
    if (m_pSettings->LoadFullScreen())
        m_pFrame->showFullScreen();
    else
        m_pFrame->show();
    CGameView* pView = m_pFrame->GetView();
    pView->OnInitialUpdate();  // stage and gallery for the size the window came up with
    // With pView as the context, Qt drops the call if the view is destroyed before the event loop
    // reaches it.
    if (bSplash)
        QTimer::singleShot(0, pView, [pView] { pView->OnInitialUpdate(); });
    return true;
}
