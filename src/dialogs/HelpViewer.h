// CHelpViewer: the game's help file in a window of its own, opened at a topic.
#pragma once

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

    // Looked up beside the program and in the data folders.
    static constexpr const char* kHelpFileName = "zorbelo.html";

    // Opens (or brings forward) the one help window at this topic, with the help file found
    // beside the program. Returns the window; it is not modal and stays until closed.
    static CHelpViewer* ShowHelp(QWidget* pParent, int nContext);
    // The same with a help file given by its full path; an empty or unreadable path shows a
    // short message in the window instead.
    static CHelpViewer* ShowHelpFile(QWidget* pParent, const std::string& strPath, int nContext);

    // The anchor in the help file of a context; the contents for any context it does not know.
    static const char* AnchorOf(int nContext);

    explicit CHelpViewer(QWidget* pParent = nullptr);

    // Reads the help file; false (and the message shown) when it cannot be read.
    bool Load(const std::string& strPath);
    void ShowContext(int nContext);

    QTextBrowser* Browser() const { return m_pBrowser; }
    bool IsLoaded() const { return m_bLoaded; }
    const std::string& CurrentAnchor() const { return m_strAnchor; }

private:
    void OnAnchorClicked(const QUrl& url);
    void ScrollTo(const std::string& strAnchor);

    QTextBrowser* m_pBrowser = nullptr;
    std::string m_strPath;
    std::string m_strAnchor;
    bool m_bLoaded = false;
};
