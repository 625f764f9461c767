// The help viewer: topics open at their anchors, only links inside the help are followed, and the
// built-in help is all it ever reads: no file beside the program, no file a page names.
#include "dialogs/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The heading stands at the top of the visible area, or, for a topic near the end of the file,
// the file is scrolled as far as it goes and the heading is in view.
testing::AssertionResult HeadingOnTop(const CHelpViewer& viewer, const char* pszHeading)
{
    QTextBrowser* pBrowser = viewer.Browser();
    QTextDocument* pDoc = pBrowser->document();
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next()) {
        // The whole block must equal the heading, so a sentence that merely mentions the topic
        // doesn't match. The first match decides the result.
        if (block.text() != QString::fromUtf8(pszHeading))
            continue;
        const QScrollBar* pBar = pBrowser->verticalScrollBar();
        const QRectF rect = pDoc->documentLayout()->blockBoundingRect(block);
        // Block positions count from the top of the document, so taking off the scroll value gives
        // the distance from the top of the visible area. A block at 500 with the bar at 499 gives
        // 1, which passes as at the top.
        const int nOffset = static_cast<int>(rect.top()) - pBar->value();
        const bool bAtTop = nOffset >= -2 && nOffset <= 2;
        // A heading near the end can't reach the top once the bar is at its maximum. It then has
        // to fit into the viewport with its full height.
        const bool bInViewAtEnd = pBar->value() == pBar->maximum() && nOffset >= 0 &&
                                  nOffset + rect.height() <= pBrowser->viewport()->height();
        if (bAtTop || bInViewAtEnd)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << pszHeading << " is " << nOffset
                                           << " pixels from the top, scrolled to " << pBar->value()
                                           << " of " << pBar->maximum();
    }
    return testing::AssertionFailure() << "no heading " << pszHeading;
}

// Handles the events pending after a window is shown or a link is followed. Call it before reading
// scroll positions, which may otherwise date from before the layout.
void Settle()
{
    QApplication::processEvents();
}

class HelpViewerTest : public ::testing::Test {
protected:
    ~HelpViewerTest() override
    {
        // The one help window is shared; each test starts without it.
        for (QWidget* pWidget : QApplication::topLevelWidgets()) {
            // The application's top-level widgets can include other windows, so the cast picks out
            // the viewers.
            if (auto* pViewer = dynamic_cast<CHelpViewer*>(pWidget))
                pViewer->close();
        }
        // processEvents() leaves deferred deletions waiting when no event loop runs. Delivering
        // them here keeps a viewer that is scheduled for deletion from turning up in the next
        // test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(HelpViewerTest, EachHelpCommandOpensItsTopicAtTheTopOfTheWindow)
{
    struct Case {
        int nContext;
        const char* pszAnchor;
        const char* pszHeading;
    };
    // Contents and How To Play first, so the later cases must scroll both ways.
    const Case cases[] = {
        {CHelpViewer::HELP_OTHER_GAMES, "othergames", "Other Games"},
        {CHelpViewer::HELP_HOW_TO_PLAY, "howtoplay", "How To Play"},
        {CHelpViewer::HELP_CONTENTS, "contents", "Zorbelo Help"},
        {12345, "contents", "Zorbelo Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nContext);
        // The window stays open between cases, so each topic has to scroll away from where the
        // previous one left it. The last case, a number that belongs to no topic, must fall back
        // to the contents.
        CHelpViewer* pViewer = CHelpViewer::ShowHelp(nullptr, c.nContext);
        Settle();
        ASSERT_TRUE(pViewer->IsLoaded());
        EXPECT_TRUE(pViewer->isVisible());
        EXPECT_FALSE(pViewer->isModal());
        EXPECT_EQ(pViewer->CurrentAnchor(), c.pszAnchor);
        EXPECT_TRUE(HeadingOnTop(*pViewer, c.pszHeading));
    }
}

TEST_F(HelpViewerTest, AHelpFileOnDiskReplacesNothingAndTheOneWindowIsReused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A page of the help's own name in the working folder and beside the program.
    const QByteArray impostor = "<h1 id=\"howtoplay\">Impostor</h1>";
    // The second place lies outside the temporary folder, so that file isn't removed with the
    // folder and needs the explicit removal further down.
    const QStringList places = {folder.filePath(QStringLiteral("zorbelo.html")),
                                QApplication::applicationDirPath() + QStringLiteral("/zorbelo.html")};
    for (const QString& place : places) {
        QFile file(place);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(impostor);
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    // Opened only after both files exist and the working folder has changed, so a lookup on disk
    // would find the impostor.
    CHelpViewer* pFirst = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_HOW_TO_PLAY);
    Settle();
    CHelpViewer* pSecond = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_OTHER_GAMES);
    Settle();
    // The working folder belongs to the whole process. It is restored before the checks, so that
    // later tests don't run in a folder that is about to vanish.
    QDir::setCurrent(previous);
    for (const QString& place : places)
        QFile::remove(place);

    EXPECT_EQ(pFirst, pSecond);
    EXPECT_TRUE(pSecond->IsLoaded());
    EXPECT_EQ(pSecond->Browser()->toPlainText().indexOf(QStringLiteral("Impostor")), -1);
    EXPECT_TRUE(HeadingOnTop(*pSecond, "Other Games"));
}

TEST_F(HelpViewerTest, LinksInsideTheFileAreFollowedAndAddressesOutsideItAreNot)
{
    CHelpViewer* pViewer = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_CONTENTS);
    Settle();
    QTextBrowser* pBrowser = pViewer->Browser();
    // Text and scroll position are both recorded: a replaced page would change the first, a jump
    // to another topic the second.
    const QString html = pBrowser->toHtml();

    // Emitting the signal directly reaches the viewer's link handling without having to find the
    // link's place on screen.
    emit pBrowser->anchorClicked(QUrl(QStringLiteral("#ballons")));
    Settle();
    EXPECT_TRUE(HeadingOnTop(*pViewer, "Balloon Festival"));
    const int nScroll = pBrowser->verticalScrollBar()->value();

    // Two of these end in the name of a real topic, so a handler that looked only at the part
    // after the # would scroll away and fail the checks.
    for (const char* pszUrl : {"https://example.com/#contents", "file:///etc/passwd",
                               "other.html#howtoplay", "mailto:someone@example.com"}) {
        SCOPED_TRACE(pszUrl);
        emit pBrowser->anchorClicked(QUrl(QString::fromUtf8(pszUrl)));
        Settle();
        EXPECT_EQ(pBrowser->toHtml(), html);
        EXPECT_EQ(pBrowser->verticalScrollBar()->value(), nScroll);
        EXPECT_EQ(pViewer->CurrentAnchor(), "ballons");
    }

    // The Contents button leads back.
    for (QPushButton* pButton : pViewer->findChildren<QPushButton*>()) {
        // The ampersand marks the button's shortcut letter and is part of the text that text()
        // returns.
        if (pButton->text() == QStringLiteral("&Contents"))
            QTest::mouseClick(pButton, Qt::LeftButton);
    }
    Settle();
    EXPECT_TRUE(HeadingOnTop(*pViewer, "Zorbelo Help"));
}

TEST_F(HelpViewerTest, EveryLinkOfTheContentsLeadsToAnAnchorOfTheFile)
{
    CHelpViewer* pViewer = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_CONTENTS);
    QTextDocument* pDoc = pViewer->Browser()->document();
    QStringList names;
    QStringList links;
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Names and links are gathered over the whole document before any comparison, since a
            // link may point to an anchor further down.
            names += format.anchorNames();
            // A named target counts as an anchor too; only a fragment with an address is a link.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links += format.anchorHref();
        }
    }
    // Without a minimum the loop below would pass on a page that had lost its links.
    EXPECT_GE(links.size(), 8);
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
        // The link carries a # that the anchor's name lacks: "#ballons" is looked up as "ballons".
        EXPECT_TRUE(names.contains(link.mid(1))) << link.toStdString();
    }
}

TEST_F(HelpViewerTest, APageNamingFilesOnDiskOpensNoneOfThem)
{
    // A readable file, a FIFO (opening it would block the game for good) and a way to /dev/zero
    // (reading it would never end), in the working folder and named every way a page can.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The inner block closes the file before the watch begins, so writing it isn't reported as
        // an access.
        QFile passwd(folder.filePath(QStringLiteral("passwd")));
        ASSERT_TRUE(passwd.open(QIODevice::WriteOnly));
        passwd.write("root:x:0:0:root:/root:/bin/sh\n");
    }
    const QByteArray fifo = folder.filePath(QStringLiteral("fifo")).toLocal8Bit();
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", folder.filePath(QStringLiteral("zero")).toLocal8Bit().constData()), 0);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    // Non-blocking, so that the read loop below ends when no event is left instead of waiting for
    // one.
    const int nWatch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(nWatch, 0);
    ASSERT_GE(::inotify_add_watch(nWatch, folder.path().toLocal8Bit().constData(), IN_OPEN | IN_ACCESS), 0);

    QString names;
    // The names cover relative and absolute paths, file addresses, a path climbing out of the
    // folder and one climbing out of the resources. A single arg() call fills every %1 in the
    // block, so each name is tried as image, table background, stylesheet and paragraph style.
    for (const QString& name :
         {QStringLiteral("passwd"), QStringLiteral("fifo"), QStringLiteral("zero"), folder.filePath("passwd"),
          folder.filePath("fifo"), QStringLiteral("file://") + folder.filePath("fifo"),
          QStringLiteral("/etc/passwd"), QStringLiteral("../../../../etc/shadow"), QStringLiteral("/dev/zero"),
          QStringLiteral("file:///dev/zero"), QStringLiteral("qrc:/help/../../dev/zero")})
        names += QStringLiteral("<p><img src=\"%1\"> <img src=\"%1\" width=\"20\" height=\"20\"></p>"
                                "<table background=\"%1\"><tr><td background=\"%1\">cell</td></tr></table>"
                                "<link rel=\"stylesheet\" href=\"%1\">"
                                "<p style=\"background-image: url(%1)\">styled</p>")
                     .arg(name);
    const QString page = QStringLiteral("<html><head><style>body { background-image: url(fifo) } "
                                        "@import url(/etc/passwd);</style></head><body>") +
                         names + QStringLiteral("</body></html>");

    CHelpViewer* pViewer = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_CONTENTS);
    // Replaces the text inside the viewer's own browser, so the page's lookups go through the same
    // browser as the real help.
    pViewer->Browser()->setHtml(page);
    Settle();
    // Laid out and painted, so every image is fetched for its size and for its pixels.
    pViewer->Browser()->document()->documentLayout()->documentSize();
    const QPixmap shot = pViewer->Browser()->viewport()->grab();
    Settle();
    // Restored only after layout and painting, because the relative names must point into the
    // prepared folder while they are looked up.
    QDir::setCurrent(previous);

    EXPECT_FALSE(shot.isNull());
    char buffer[4096];
    std::string strOpened;
    for (ssize_t n = ::read(nWatch, buffer, sizeof buffer); n > 0; n = ::read(nWatch, buffer, sizeof buffer)) {
        // One read can return several events of different lengths. Each is a fixed header followed
        // by len bytes of name, so the step is the sum of both.
        for (ssize_t i = 0; i < n;) {
            const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + i);
            // An event on the folder itself carries no name and is listed as "?", so it fails the
            // check as well.
            strOpened += std::string(pEvent->len > 0 ? pEvent->name : "?") + " ";
            i += static_cast<ssize_t>(sizeof(inotify_event) + pEvent->len);
        }
    }
    ::close(nWatch);
    EXPECT_EQ(strOpened, "") << "opened or read in the working folder";
    EXPECT_EQ(pViewer->Browser()->toPlainText().indexOf(QStringLiteral("root:")), -1);
}

}  // namespace

TEST_F(HelpViewerTest, TheContentsPageShowsTheProgramsVersion)
{
    CHelpViewer* pViewer = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_CONTENTS);
    Settle();
    // The build's version, written in by the build: digits, not the placeholder.
    EXPECT_TRUE(pViewer->Browser()->toPlainText().contains(QRegularExpression(QStringLiteral("Version \\d+\\.\\d+"))))
        << pViewer->Browser()->toPlainText().left(200).toStdString();
}
