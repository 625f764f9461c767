// CHelpViewer: the game's built-in help in a window of its own, opened at a topic.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <string>

class QTextBrowser;
class QUrl;

class CHelpViewer : public QDialog {
    Q_OBJECT

public:
    // The topics the help commands open.
    enum HelpContext : int {
        HELP_CONTENTS = 0,
        HELP_HOW_TO_PLAY = 100,
        HELP_OTHER_GAMES = 300,
    };

    // The help page, built into the program; the viewer serves nothing outside its folder.
    static constexpr const char* kHelpFolder = ":/help/";
    static constexpr const char* kHelpPage = ":/help/zorbelo.html";

    // Opens (or brings forward) the one help window at this topic. Returns the window; it is not
    // modal and stays until closed.
    static CHelpViewer* ShowHelp(QWidget* pParent, int nContext);

    // The anchor in the help file of a context; the contents for any context it does not know.
    static const char* AnchorOf(int nContext);

    explicit CHelpViewer(QWidget* pParent = nullptr);

    // Shows the built-in help page; false (and a message shown) should it be missing.
    bool Load();
    void ShowContext(int nContext);

    QTextBrowser* Browser() const { return m_pBrowser; }
    bool IsLoaded() const { return m_bLoaded; }
    const std::string& CurrentAnchor() const { return m_strAnchor; }

private:
    void OnAnchorClicked(const QUrl& url);
    void ScrollTo(const std::string& strAnchor);

    QTextBrowser* m_pBrowser = nullptr;
    std::string m_strAnchor;
    bool m_bLoaded = false;
};
