// CHelpViewer: shows the built-in HTML help in a text browser that reads only the help's own
// resources and follows only its own anchors.
#include "dialogs/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QImage>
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

// The resource path inside the help folder that a name of the page stands for, or empty when it
// stands for anything else: another scheme, a file on disk, a way out with "..".
QString HelpResourcePath(const QUrl& name)
{
    const QUrl base(QStringLiteral("qrc") + QString::fromUtf8(CHelpViewer::kHelpFolder));
    const QUrl url = name.isRelative() ? base.resolved(name) : name;
    if (url.scheme() != QStringLiteral("qrc") || !url.host().isEmpty())
        return {};
    const QString path = QDir::cleanPath(url.path());
    const QString folder = QString::fromUtf8(CHelpViewer::kHelpFolder).mid(1);
    if (!path.startsWith(folder) || path.contains(QStringLiteral("..")))
        return {};
    return QStringLiteral(":") + path;
}

// A text browser whose document gets every image, style sheet and page through loadResource here.
// A refusal must still be a real value: on a null answer Qt's document opens the name as a local
// file itself, and its image handler loads an image by file name.
class CHelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int nType, const QUrl& name) override
    {
        const QString path = HelpResourcePath(name);
        QFile file(path);
        // Resource paths only: QFile reads ":/..." from the program itself, never from disk.
        if (path.startsWith(QStringLiteral(":/")) && file.open(QIODevice::ReadOnly))
            return file.readAll();
        if (nType == QTextDocument::ImageResource) {
            QImage blank(1, 1, QImage::Format_ARGB32);
            blank.fill(Qt::transparent);
            return blank;
        }
        return QByteArray();
    }
};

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
    if (g_pHelpViewer.isNull()) {
        g_pHelpViewer = new CHelpViewer(pParent);
        g_pHelpViewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    CHelpViewer* pViewer = g_pHelpViewer.data();
    if (!pViewer->IsLoaded())
        pViewer->Load();
    pViewer->show();
    pViewer->raise();
    pViewer->activateWindow();
    pViewer->ShowContext(nContext);
    return pViewer;
}

CHelpViewer::CHelpViewer(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(tr("Zorbelo Help"));
    setModal(false);
    resize(560, 480);

    m_pBrowser = new CHelpBrowser(this);
    // Links are handled here: anchors of the page itself only, nothing outside it is opened.
    m_pBrowser->setOpenLinks(false);
    m_pBrowser->setSearchPaths({});
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->document()->setDocumentMargin(10);

    auto* pContents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* pClose = new QPushButton(tr("Close"), this);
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

bool CHelpViewer::Load()
{
    m_strAnchor.clear();
    m_bLoaded = false;
    QFile file(QString::fromUtf8(kHelpPage));
    if (file.open(QIODevice::ReadOnly)) {
        // Set as text, not as a source: names in the page resolve inside the help folder.
        m_pBrowser->document()->setBaseUrl(QUrl(QStringLiteral("qrc") + QString::fromUtf8(kHelpFolder)));
        m_pBrowser->setHtml(QString::fromUtf8(file.readAll()));
        m_bLoaded = true;
        return true;
    }
    m_pBrowser->setHtml(tr("<h3>Help is not available</h3><p>This copy of the game was "
                           "built without its help. Reinstalling the game puts it back.</p>"));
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
