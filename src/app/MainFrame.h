// CMainFrame: the program's window with the menu, the gallery view and the status bar.
#pragma once

#include "platform/StatusBar.h"

#include <QMainWindow>

#include <map>

class CGameDoc;
class CGameView;
class QAction;
class QLabel;

class CMainFrame : public QMainWindow, public IStatusBar {
    Q_OBJECT

public:
    // The caption after "Zorbelo - ".
    static constexpr const char* kFrameTitle = QT_TRANSLATE_NOOP("CMainFrame", "A Fairground Shooting Gallery");

    // The frame of this document, which outlives it.
    explicit CMainFrame(CGameDoc& doc);
    ~CMainFrame() override;

    CGameView* GetView() const { return m_pView; }
    // The check-marked Sound item of the Options menu.
    QAction* GetSoundAction() const { return m_pSoundAction; }
    QAction* GetFullScreenAction() const { return m_pFullScreenAction; }
    QAction* GetPauseAction() const { return m_pPauseAction; }
    // The check-marked Show Sight item of the Options menu.
    QAction* GetSightAction() const { return m_pSightAction; }
    // The action of a menu command id (a MenuCommand), or null.
    QAction* FindAction(int nCommandId) const;

    // IStatusBar
    void SetMessage(const std::string& strText) override;
    void SetPaneText(unsigned nPaneId, const std::string& strText) override;
    std::string GetMessage() const;
    // Shows strText in the message pane until ReleaseMessage; what the game writes meanwhile is
    // kept and shown then, or else the text the hold covered.
    void HoldMessage(const QString& strText);
    void ReleaseMessage();

    void SetFullScreen(bool bFullScreen);
    std::string GetPaneText(unsigned nPaneId) const;

    // Sets the caption from the document title: "<title> - <frame title>".
    void SetDocumentTitle(const QString& strTitle);

protected:
    void changeEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void CreateMenus();
    void CreateStatusBar();

    CGameView* m_pView = nullptr;
    QAction* m_pSoundAction = nullptr;
    QAction* m_pFullScreenAction = nullptr;
    QAction* m_pPauseAction = nullptr;
    bool m_bHoldMessage = false;
    QString m_strHeldMessage;
    bool m_bSavedFullScreen = false;
    QAction* m_pSightAction = nullptr;
    QLabel* m_pMessagePane = nullptr;
    std::map<unsigned, QLabel*> m_panes;
    std::map<int, QAction*> m_actions;
};
