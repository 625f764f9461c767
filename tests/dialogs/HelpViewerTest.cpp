// The help viewer: topics open at their anchors, only links inside the file are followed, and a
// missing help file gives a message instead of a crash.
#include "dialogs/HelpViewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

namespace {

// The heading stands at the top of the visible area, or, for a topic near the end of the file,
// the file is scrolled as far as it goes and the heading is in view.
testing::AssertionResult HeadingOnTop(const CHelpViewer& viewer, const char* pszHeading)
{
    QTextBrowser* pBrowser = viewer.Browser();
    QTextDocument* pDoc = pBrowser->document();
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next()) {
        if (block.text() != QString::fromUtf8(pszHeading))
            continue;
        const QScrollBar* pBar = pBrowser->verticalScrollBar();
        const QRectF rect = pDoc->documentLayout()->blockBoundingRect(block);
        const int nOffset = static_cast<int>(rect.top()) - pBar->value();
        const bool bAtTop = nOffset >= -2 && nOffset <= 2;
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
            if (auto* pViewer = dynamic_cast<CHelpViewer*>(pWidget))
                pViewer->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const std::string m_strHelpFile = ZORBELO_HELP_SOURCE;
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
        CHelpViewer* pViewer = CHelpViewer::ShowHelpFile(nullptr, m_strHelpFile, c.nContext);
        Settle();
        ASSERT_TRUE(pViewer->IsLoaded());
        EXPECT_TRUE(pViewer->isVisible());
        EXPECT_FALSE(pViewer->isModal());
        EXPECT_EQ(pViewer->CurrentAnchor(), c.pszAnchor);
        EXPECT_TRUE(HeadingOnTop(*pViewer, c.pszHeading));
    }
}

TEST_F(HelpViewerTest, TheHelpFileIsFoundInTheDataFoldersAndTheOneWindowIsReused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(QString::fromStdString(m_strHelpFile),
                            folder.filePath(QString::fromUtf8(CHelpViewer::kHelpFileName))));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));  // the working folder is the last one looked in

    CHelpViewer* pFirst = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_HOW_TO_PLAY);
    Settle();
    CHelpViewer* pSecond = CHelpViewer::ShowHelp(nullptr, CHelpViewer::HELP_OTHER_GAMES);
    Settle();
    QDir::setCurrent(previous);

    EXPECT_EQ(pFirst, pSecond);
    EXPECT_TRUE(pSecond->IsLoaded());
    EXPECT_TRUE(HeadingOnTop(*pSecond, "Other Games"));
}

TEST_F(HelpViewerTest, LinksInsideTheFileAreFollowedAndAddressesOutsideItAreNot)
{
    CHelpViewer* pViewer =
        CHelpViewer::ShowHelpFile(nullptr, m_strHelpFile, CHelpViewer::HELP_CONTENTS);
    Settle();
    QTextBrowser* pBrowser = pViewer->Browser();
    const QString html = pBrowser->toHtml();

    emit pBrowser->anchorClicked(QUrl(QStringLiteral("#ballons")));
    Settle();
    EXPECT_TRUE(HeadingOnTop(*pViewer, "Ballon Festival"));
    const int nScroll = pBrowser->verticalScrollBar()->value();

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
        if (pButton->text() == QStringLiteral("&Contents"))
            QTest::mouseClick(pButton, Qt::LeftButton);
    }
    Settle();
    EXPECT_TRUE(HeadingOnTop(*pViewer, "Zorbelo Help"));
}

TEST_F(HelpViewerTest, AMissingHelpFileShowsAMessageAndTheTopicsStillOpen)
{
    for (const std::string& strPath : {std::string(), std::string("/nonexistent/zorbelo.html")}) {
        SCOPED_TRACE(strPath);
        CHelpViewer* pViewer =
            CHelpViewer::ShowHelpFile(nullptr, strPath, CHelpViewer::HELP_HOW_TO_PLAY);
        Settle();
        EXPECT_FALSE(pViewer->IsLoaded());
        EXPECT_TRUE(pViewer->isVisible());
        EXPECT_NE(pViewer->Browser()->toPlainText().indexOf(QStringLiteral("zorbelo.html")), -1);
        CHelpViewer::ShowHelpFile(nullptr, strPath, CHelpViewer::HELP_OTHER_GAMES);
        Settle();
    }
    // Once the file is there, the next command shows it.
    CHelpViewer* pViewer =
        CHelpViewer::ShowHelpFile(nullptr, m_strHelpFile, CHelpViewer::HELP_OTHER_GAMES);
    Settle();
    EXPECT_TRUE(pViewer->IsLoaded());
    EXPECT_TRUE(HeadingOnTop(*pViewer, "Other Games"));
}

TEST_F(HelpViewerTest, EveryLinkOfTheContentsLeadsToAnAnchorOfTheFile)
{
    CHelpViewer* pViewer =
        CHelpViewer::ShowHelpFile(nullptr, m_strHelpFile, CHelpViewer::HELP_CONTENTS);
    QTextDocument* pDoc = pViewer->Browser()->document();
    QStringList names;
    QStringList links;
    for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            names += format.anchorNames();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                links += format.anchorHref();
        }
    }
    EXPECT_GE(links.size(), 8);
    for (const QString& link : links) {
        ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
        EXPECT_TRUE(names.contains(link.mid(1))) << link.toStdString();
    }
}

}  // namespace
