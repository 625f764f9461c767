// Start-up: one document, one frame, the gallery built before the splash.
#include "app/GameApp.h"

#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace {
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
    m_pFrame.reset();
    m_pDoc.reset();
}

bool CGameApp::InitInstance(bool bSplash)
{
    m_pDoc = std::make_unique<CGameDoc>(CGameDoc::SeedNow());
    m_pFrame = std::make_unique<CMainFrame>(*m_pDoc);
    m_pFrame->resize(kStartWidth, kStartHeight);
    m_pFrame->show();
    CGameView* pView = m_pFrame->GetView();
    pView->OnInitialUpdate();  // stage and gallery for the size the window came up with
    if (bSplash)
        QTimer::singleShot(0, pView, [pView] { pView->OnInitialUpdate(); });
    return true;
}
