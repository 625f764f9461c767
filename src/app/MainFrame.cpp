// The main frame: menus from one table, the status bar panes and the caption.
#include "app/MainFrame.h"

#include "app/GameView.h"
#include "app/MenuCommands.h"
#include "play/CounterPanes.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <array>

namespace {

using Handler = void (CGameView::*)();

// One menu line: a popup title starts a popup, an empty text is a separator; a nested popup is
// opened and closed by its own rows.
struct MenuRow {
    enum Kind { Popup, SubPopup, EndSubPopup, Item, Separator } nKind;
    const char* pszText;
    int nCommandId;
    const char* pszPrompt;
    Handler pfnHandler;
};

constexpr const char* kNewGamePrompt = "Start New Game";

const std::array<MenuRow, 24> kMenu{{
    {MenuRow::Popup, "&Options", 0, nullptr, nullptr},
    {MenuRow::Item, "Buy &One Ticket", ID_BUY_ONE_TICKET, kNewGamePrompt, &CGameView::OnBuyOneTicket},
    {MenuRow::Item, "Buy &Five Tickets", ID_BUY_FIVE_TICKETS, kNewGamePrompt, &CGameView::OnBuyFiveTickets},
    {MenuRow::Item, "Buy &Ten Tickets", ID_BUY_TEN_TICKETS, kNewGamePrompt, &CGameView::OnBuyTenTickets},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    // A prompt is shown as it is written: one ampersand here is one on screen.
    {MenuRow::Item, "&Game Settings", ID_GAME_SETTINGS, "Game & Player Settings", &CGameView::OnGameSettings},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::SubPopup, "&Practice", 0, nullptr, nullptr},
    {MenuRow::Item, "Buckshot", ID_PRACTICE_BUCKSHOT, "Practice", &CGameView::OnPracticeBuckshot},
    {MenuRow::Item, "Corks", ID_PRACTICE_CORKS, "Practice", &CGameView::OnPracticeCorks},
    {MenuRow::Item, "BBs", ID_PRACTICE_BBS, "Practice", &CGameView::OnPracticeBBs},
    {MenuRow::EndSubPopup, nullptr, 0, nullptr, nullptr},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, "&Sound", ID_SOUND, "Toggle Sound", &CGameView::OnSound},
    {MenuRow::Item, "Show &Sight", ID_SHOW_SIGHT, "Show where the next shot lands", &CGameView::OnShowSight},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, "&Exit", ID_APP_EXIT, "Quit the game", nullptr},
    {MenuRow::Popup, "&Help", 0, nullptr, nullptr},
    {MenuRow::Item, "&Contents", ID_HELP_CONTENTS, "Open Help", &CGameView::OnHelpContents},
    {MenuRow::Item, "&How To Play", ID_HOW_TO_PLAY, "How To Play", &CGameView::OnHowToPlay},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, "Other Games", ID_OTHER_GAMES, "More games from the makers of this one", &CGameView::OnOtherGames},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, "&About Zorbelo", ID_ABOUT, "About Zorbelo", &CGameView::OnAbout},
}};

// The counter panes, left to right; each is as wide as its widest text.
constexpr std::array<unsigned, 4> kPanes{ID_INDICATOR_HITS, ID_INDICATOR_AMMO, ID_INDICATOR_TICKETS,
                                         ID_INDICATOR_SCORE};
constexpr int kWidestPaneValue = 9999999;

}  // namespace

CMainFrame::CMainFrame(CGameDoc& doc)
{
    m_pView = new CGameView(doc, this);
    setCentralWidget(m_pView);
    CreateMenus();
    CreateStatusBar();
    connect(m_pView, &CGameView::documentTitleChanged, this, &CMainFrame::SetDocumentTitle);
    g_pStatusBar = this;
    SetDocumentTitle(QStringLiteral("Zorbelo"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zorbelo.svg")));
}

CMainFrame::~CMainFrame()
{
    if (g_pStatusBar == this)
        g_pStatusBar = nullptr;
}

void CMainFrame::CreateMenus()
{
    QMenu* pPopup = nullptr;
    QMenu* pOuter = nullptr;
    for (const MenuRow& row : kMenu) {
        switch (row.nKind) {
        case MenuRow::Popup:
            pPopup = menuBar()->addMenu(QString::fromUtf8(row.pszText));
            pOuter = nullptr;
            // Once a menu closes its prompt gives way to the game's own text (the goal of the
            // turn, "Practice", ...): during a turn that pane is the only place the goal shows.
            connect(pPopup, &QMenu::aboutToHide, statusBar(), &QStatusBar::clearMessage);
            break;
        case MenuRow::SubPopup:
            pOuter = pPopup;
            pPopup = pPopup->addMenu(QString::fromUtf8(row.pszText));
            break;
        case MenuRow::EndSubPopup:
            pPopup = pOuter;
            pOuter = nullptr;
            break;
        case MenuRow::Separator:
            pPopup->addSeparator();
            break;
        case MenuRow::Item: {
            QAction* pAction = pPopup->addAction(QString::fromUtf8(row.pszText));
            pAction->setStatusTip(QString::fromUtf8(row.pszPrompt));
            m_actions[row.nCommandId] = pAction;
            if (row.pfnHandler != nullptr) {
                CGameView* pView = m_pView;
                const Handler pfn = row.pfnHandler;
                connect(pAction, &QAction::triggered, pView, [pView, pfn] { (pView->*pfn)(); });
            } else {
                connect(pAction, &QAction::triggered, this, &QWidget::close);
            }
            break;
        }
        }
    }
    m_pSoundAction = FindAction(ID_SOUND);
    m_pSoundAction->setCheckable(true);
    m_pSoundAction->setChecked(true);
    connect(m_pView, &CGameView::soundToggled, m_pSoundAction, &QAction::setChecked);
    m_pSightAction = FindAction(ID_SHOW_SIGHT);
    m_pSightAction->setCheckable(true);
    m_pSightAction->setChecked(m_pView->IsSightShown());
    connect(m_pView, &CGameView::sightToggled, m_pSightAction, &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    m_pMessagePane = new QLabel(this);
    m_pMessagePane->setMinimumWidth(1);
    statusBar()->addWidget(m_pMessagePane, 1);
    for (const unsigned nId : kPanes) {
        // The game's own format from the first frame on, so a pane never changes its shape.
        auto* pPane = new QLabel(QString::fromStdString(CounterPaneText(nId, 0)), this);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const QString strWidest = QString::fromStdString(CounterPaneText(nId, kWidestPaneValue));
        pPane->setFixedWidth(pPane->fontMetrics().horizontalAdvance(strWidest) + 12);
        statusBar()->addPermanentWidget(pPane);
        m_panes[nId] = pPane;
    }
}

QAction* CMainFrame::FindAction(int nCommandId) const
{
    const auto it = m_actions.find(nCommandId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::SetMessage(const std::string& strText)
{
    m_pMessagePane->setText(QString::fromStdString(strText));
}

void CMainFrame::SetPaneText(unsigned nPaneId, const std::string& strText)
{
    const auto it = m_panes.find(nPaneId);
    if (it != m_panes.end())
        it->second->setText(QString::fromStdString(strText));
}

std::string CMainFrame::GetMessage() const
{
    return m_pMessagePane->text().toStdString();
}

std::string CMainFrame::GetPaneText(unsigned nPaneId) const
{
    const auto it = m_panes.find(nPaneId);
    return it == m_panes.end() ? std::string() : it->second->text().toStdString();
}

void CMainFrame::SetDocumentTitle(const QString& strTitle)
{
    setWindowTitle(strTitle + QStringLiteral(" - ") + QString::fromUtf8(kFrameTitle));
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::ActivationChange)
        m_pView->OnActivateView(isActiveWindow());
}
