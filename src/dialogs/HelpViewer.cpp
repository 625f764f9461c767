// CHelpViewer: shows the HTML help file in a text browser that follows only its own anchors.
#include "dialogs/HelpViewer.h"

#include "platform/DataFiles.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

struct ContextAnchor {
    int nContext;
    const char* pszAnchor;
};

constexpr ContextAnchor kAnchors[] = {
    {CHelpViewer::HELP_CONTENTS, "contents"},
    {CHelpViewer::HELP_HOW_TO_PLAY, "howtoplay"},
    {CHelpViewer::HELP_OTHER_GAMES, "othergames"},
};

// The one help window; it deletes itself when closed.
QPointer<CHelpViewer> g_pHelpViewer;

}  // namespace

const char* CHelpViewer::AnchorOf(int nContext)
{
    for (const ContextAnchor& entry : kAnchors) {
        if (entry.nContext == nContext)
            return entry.pszAnchor;
    }
    return kAnchors[0].pszAnchor;
}

CHelpViewer* CHelpViewer::ShowHelp(QWidget* pParent, int nContext)
{
    return ShowHelpFile(pParent, FindDataFile(kHelpFileName), nContext);
}

CHelpViewer* CHelpViewer::ShowHelpFile(QWidget* pParent, const std::string& strPath, int nContext)
{
    if (g_pHelpViewer.isNull()) {
        g_pHelpViewer = new CHelpViewer(pParent);
        g_pHelpViewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    CHelpViewer* pViewer = g_pHelpViewer.data();
    // Read again at every command: the file may have been put in place since the last one.
    if (!pViewer->IsLoaded() || pViewer->m_strPath != strPath)
        pViewer->Load(strPath);
    pViewer->show();
    pViewer->raise();
    pViewer->activateWindow();
    pViewer->ShowContext(nContext);
    return pViewer;
}

CHelpViewer::CHelpViewer(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Zorbelo Help"));
    setModal(false);
    resize(560, 480);

    m_pBrowser = new QTextBrowser(this);
    // Links are handled here: anchors of the file itself only, nothing outside it is opened.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->document()->setDocumentMargin(10);

    auto* pContents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* pClose = new QPushButton(QStringLiteral("Close"), this);
    pContents->setAutoDefault(false);
    pClose->setAutoDefault(false);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pContents);
    pButtons->addStretch(1);
    pButtons->addWidget(pClose);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(6, 6, 6, 6);
    pLayout->addWidget(m_pBrowser, 1);
    pLayout->addLayout(pButtons);

    connect(pContents, &QPushButton::clicked, this, [this] { ShowContext(HELP_CONTENTS); });
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);

    connect(m_pBrowser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { OnAnchorClicked(url); });
}

bool CHelpViewer::Load(const std::string& strPath)
{
    m_strPath = strPath;
    m_strAnchor.clear();
    m_bLoaded = false;
    QFile file(QString::fromStdString(strPath));
    if (!strPath.empty() && file.open(QIODevice::ReadOnly)) {
        // Set as text, not as a source: the browser then never fetches anything by itself.
        m_pBrowser->setHtml(QString::fromUtf8(file.readAll()));
        m_bLoaded = true;
        return true;
    }
    m_pBrowser->setHtml(QStringLiteral(
        "<h3>Help is not available</h3><p>The help file <b>%1</b> was not found beside the "
        "game. Reinstalling the game puts it back.</p>")
                            .arg(QString::fromUtf8(kHelpFileName)));
    return false;
}

void CHelpViewer::ShowContext(int nContext)
{
    ScrollTo(AnchorOf(nContext));
}

void CHelpViewer::ScrollTo(const std::string& strAnchor)
{
    m_strAnchor = strAnchor;
    if (!m_bLoaded)
        return;
    const QString anchor = QString::fromStdString(strAnchor);
    m_pBrowser->scrollToAnchor(anchor);
    // Once more when the window has its final size: a new window lays its text out again then.
    QTimer::singleShot(0, m_pBrowser, [pBrowser = m_pBrowser, anchor] { pBrowser->scrollToAnchor(anchor); });
}

void CHelpViewer::OnAnchorClicked(const QUrl& url)
{
    // Only links into this file ("#topic") are followed; any other address is ignored.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
        ScrollTo(url.fragment().toStdString());
}
