// The main frame: menus from one table, the status bar panes and the caption.
#include "app/MainFrame.h"

#include "app/GameSettings.h"
#include "app/GameView.h"
#include "app/MenuCommands.h"
#include "art/ArtIcon.h"
#include "play/CounterPanes.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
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
    // A row's meaning depends on its place: items and separators go into the popup opened last, so
    // the order of the table is the layout of the menus.
    enum Kind { Popup, SubPopup, EndSubPopup, Item, Separator } nKind;
    const char* pszText;
    // Zero on rows that make no action; on an Item it is the key under which FindAction finds the
    // action.
    int nCommandId;
    const char* pszPrompt;
    // Null on an Item makes it close the window instead of calling the view.
    Handler pfnHandler;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is; the
// lookup happens in Tr when the menus are built.
constexpr const char* kNewGamePrompt = QT_TRANSLATE_NOOP("CMainFrame", "Start New Game");

// The size must equal the number of rows. A size too large would leave zeroed rows at the end, and
// a zeroed row reads as a Popup with no text.
const std::array<MenuRow, 28> kMenu{{
    {MenuRow::Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Options"), 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Buy &One Ticket"), ID_BUY_ONE_TICKET, kNewGamePrompt, &CGameView::OnBuyOneTicket},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Buy &Five Tickets"), ID_BUY_FIVE_TICKETS, kNewGamePrompt, &CGameView::OnBuyFiveTickets},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Buy &Ten Tickets"), ID_BUY_TEN_TICKETS, kNewGamePrompt, &CGameView::OnBuyTenTickets},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    // A prompt is shown as it is written: one ampersand here is one on screen.
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&Game Settings"), ID_GAME_SETTINGS, QT_TRANSLATE_NOOP("CMainFrame", "Game & Player Settings"), &CGameView::OnGameSettings},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::SubPopup, QT_TRANSLATE_NOOP("CMainFrame", "&Practice"), 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Buckshot"), ID_PRACTICE_BUCKSHOT, QT_TRANSLATE_NOOP("CMainFrame", "Practice"), &CGameView::OnPracticeBuckshot},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Corks"), ID_PRACTICE_CORKS, QT_TRANSLATE_NOOP("CMainFrame", "Practice"), &CGameView::OnPracticeCorks},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "BBs"), ID_PRACTICE_BBS, QT_TRANSLATE_NOOP("CMainFrame", "Practice"), &CGameView::OnPracticeBBs},
    {MenuRow::EndSubPopup, nullptr, 0, nullptr, nullptr},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&Sound"), ID_SOUND, QT_TRANSLATE_NOOP("CMainFrame", "Toggle Sound"), &CGameView::OnSound},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Show S&ight"), ID_SHOW_SIGHT, QT_TRANSLATE_NOOP("CMainFrame", "Show where the next shot lands"), &CGameView::OnShowSight},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "F&ull Screen"), ID_FULL_SCREEN, QT_TRANSLATE_NOOP("CMainFrame", "Fill the whole screen with the gallery"), &CGameView::OnFullScreen},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "P&ause"), ID_PAUSE, QT_TRANSLATE_NOOP("CMainFrame", "Stand the gallery still"), &CGameView::OnPause},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&Best Scores..."), ID_BEST_SCORES, QT_TRANSLATE_NOOP("CMainFrame", "The ten best scores and the last game's results"), &CGameView::OnBestScores},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&Exit"), ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "Quit the game"), nullptr},
    {MenuRow::Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Help"), 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&Contents"), ID_HELP_CONTENTS, QT_TRANSLATE_NOOP("CMainFrame", "Open Help"), &CGameView::OnHelpContents},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&How To Play"), ID_HOW_TO_PLAY, QT_TRANSLATE_NOOP("CMainFrame", "How To Play"), &CGameView::OnHowToPlay},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "Other Games"), ID_OTHER_GAMES, QT_TRANSLATE_NOOP("CMainFrame", "More games from the makers of this one"), &CGameView::OnOtherGames},
    {MenuRow::Separator, nullptr, 0, nullptr, nullptr},
    {MenuRow::Item, QT_TRANSLATE_NOOP("CMainFrame", "&About Zorbelo"), ID_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "About Zorbelo"), &CGameView::OnAbout},
}};

// The keys of the commands, shown beside their menu items; the first of each row is the one shown.
struct KeyRow {
    int nCommandId;
    // An empty second entry is a default QKeyCombination, which holds Qt::Key_unknown; CreateMenus
    // leaves it out.
    QKeyCombination keys[2];
};
// Each id here needs an Item row in kMenu, because CreateMenus uses the action it finds without
// checking for null.
const std::array<KeyRow, 5> kKeys{{
    {ID_APP_EXIT, {Qt::CTRL | Qt::Key_Q, {}}},
    {ID_HELP_CONTENTS, {QKeyCombination(Qt::Key_F1), {}}},
    {ID_FULL_SCREEN, {QKeyCombination(Qt::Key_F11), {}}},
    {ID_PAUSE, {QKeyCombination(Qt::Key_P), QKeyCombination(Qt::Key_Pause)}},
    {ID_SOUND, {QKeyCombination(Qt::Key_M), {}}},
}};

// The counter panes, left to right; each is as wide as its widest text.
constexpr std::array<unsigned, 4> kPanes{ID_INDICATOR_HITS, ID_INDICATOR_AMMO, ID_INDICATOR_TICKETS,
                                         ID_INDICATOR_SCORE};
// Only measures the panes' width; it puts no limit on the values shown.
constexpr int kWidestPaneValue = 9999999;

// The context must be the "CMainFrame" named in the QT_TRANSLATE_NOOP marks; under another context
// the lookup would miss and give back the source text.
QString Tr(const char* pszText)
{
    return QCoreApplication::translate("CMainFrame", pszText);
}

}  // namespace

// The view comes first because CreateMenus connects to its signals and reads its sight setting.
CMainFrame::CMainFrame(CGameDoc& doc)
{
    m_pView = new CGameView(doc, this);
    setCentralWidget(m_pView);
    CreateMenus();
    CreateStatusBar();
    connect(m_pView, &CGameView::documentTitleChanged, this, &CMainFrame::SetDocumentTitle);
    // Published only once the message pane and counter panes exist, since SetMessage writes to the
    // message pane without checking it.
    g_pStatusBar = this;
    SetDocumentTitle(QStringLiteral("Zorbelo"));
    setWindowIcon(LoadArtIcon(QStringLiteral(":/icons/zorbelo.svg")));
}

// Runs before Qt deletes the child widgets, so the global pointer is already cleared while the
// view is being destroyed. The test leaves the pointer alone if another status bar has taken this
// one's place.
CMainFrame::~CMainFrame()
{
    if (g_pStatusBar == this)
        g_pStatusBar = nullptr;
}

// Walks kMenu once with pPopup as the menu being filled, then ties the check marks to the view's
// signals and adds the shortcuts, which need the finished action map.
void CMainFrame::CreateMenus()
{
    QMenu* pPopup = nullptr;
    // Remembers one enclosing menu only, so a SubPopup must be ended before another one starts.
    QMenu* pOuter = nullptr;
    for (const MenuRow& row : kMenu) {
        switch (row.nKind) {
        case MenuRow::Popup:
            pPopup = menuBar()->addMenu(Tr(row.pszText));
            pOuter = nullptr;
            // Once a menu closes its prompt gives way to the game's own text (the goal of the
            // turn, "Practice", ...): during a turn that pane is the only place the goal shows.
            connect(pPopup, &QMenu::aboutToHide, statusBar(), &QStatusBar::clearMessage);
            break;
        case MenuRow::SubPopup:
            pOuter = pPopup;
            pPopup = pPopup->addMenu(Tr(row.pszText));
            break;
        case MenuRow::EndSubPopup:
            pPopup = pOuter;
            pOuter = nullptr;
            break;
        case MenuRow::Separator:
            pPopup->addSeparator();
            break;
        case MenuRow::Item: {
            QAction* pAction = pPopup->addAction(Tr(row.pszText));
            // The status bar shows the tip as a temporary message over the message pane, whose own
            // text stays unchanged underneath.
            pAction->setStatusTip(Tr(row.pszPrompt));
            m_actions[row.nCommandId] = pAction;
            if (row.pfnHandler != nullptr) {
                CGameView* pView = m_pView;
                const Handler pfn = row.pfnHandler;
                // With the view as context, the connection ends when the view is destroyed. The
                // lambda also drops the checked flag that triggered carries, as the handlers take
                // no argument.
                connect(pAction, &QAction::triggered, pView, [pView, pfn] { (pView->*pfn)(); });
            } else {
                // Goes through closeEvent, so leaving by the menu saves the window's geometry just
                // as the title bar's close button does.
                connect(pAction, &QAction::triggered, this, &QWidget::close);
            }
            break;
        }
        }
    }
    m_pSoundAction = FindAction(ID_SOUND);
    m_pSoundAction->setCheckable(true);
    m_pSoundAction->setChecked(true);
    // A click flips a checkable action before the handler runs; this signal then sets the mark to
    // the view's real state. setChecked does not emit triggered, so the handler is not called
    // again.
    connect(m_pView, &CGameView::soundToggled, m_pSoundAction, &QAction::setChecked);
    m_pSightAction = FindAction(ID_SHOW_SIGHT);
    m_pSightAction->setCheckable(true);
    m_pSightAction->setChecked(m_pView->IsSightShown());
    connect(m_pView, &CGameView::sightToggled, m_pSightAction, &QAction::setChecked);
    // No view signal sets this mark: it follows the window's state in changeEvent, so it is also
    // right when the window system changes the state.
    m_pFullScreenAction = FindAction(ID_FULL_SCREEN);
    m_pFullScreenAction->setCheckable(true);
    m_pPauseAction = FindAction(ID_PAUSE);
    m_pPauseAction->setCheckable(true);
    connect(m_pView, &CGameView::pausedByPlayerChanged, m_pPauseAction, &QAction::setChecked);
    // The view only asks for a switch; the direction is taken from the window's state at that
    // moment.
    connect(m_pView, &CGameView::fullScreenToggled, this, [this] { SetFullScreen(!isFullScreen()); });
    connect(m_pView, &CGameView::pauseChanged, this, [this](bool bPaused, const QString& strMessage) {
        if (bPaused)
            HoldMessage(strMessage);
        else
            ReleaseMessage();
    });
    for (const KeyRow& row : kKeys) {
        QList<QKeySequence> keys;
        for (const QKeyCombination& k : row.keys) {
            // Key_unknown needs its own test because its combined value is not zero. ID_PAUSE thus
            // gets two shortcuts, P and Pause, and ID_SOUND only M.
            if (k.key() != Qt::Key_unknown && k.toCombined() != 0)
                keys << QKeySequence(k);
        }
        FindAction(row.nCommandId)->setShortcuts(keys);
    }
}

void CMainFrame::CreateStatusBar()
{
    m_pMessagePane = new QLabel(this);
    // Without an explicit minimum the label would ask for the full width of its text, and a long
    // message would keep the window from being narrowed.
    m_pMessagePane->setMinimumWidth(1);
    statusBar()->addWidget(m_pMessagePane, 1);
    for (const unsigned nId : kPanes) {
        // The game's own format from the first frame on, so a pane never changes its shape.
        auto* pPane = new QLabel(QString::fromStdString(CounterPaneText(nId, 0)), this);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const QString strWidest = QString::fromStdString(CounterPaneText(nId, kWidestPaneValue));
        // Fixed, so a counter gaining digits does not push its neighbours along. The width is
        // measured in the label's font at creation.
        pPane->setFixedWidth(pPane->fontMetrics().horizontalAdvance(strWidest) + 12);
        statusBar()->addPermanentWidget(pPane);
        m_panes[nId] = pPane;
    }
}

// Popups and separators are not in the map, so their id 0 gives null, as does any unknown id.
QAction* CMainFrame::FindAction(int nCommandId) const
{
    const auto it = m_actions.find(nCommandId);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::SetMessage(const std::string& strText)
{
    if (m_bHoldMessage)
        m_strHeldMessage = QString::fromStdString(strText);  // shown when the hold ends
    else
        m_pMessagePane->setText(QString::fromStdString(strText));
}

// Only the first call stores the covered text. If "A" is showing and holds of "B" and then "C"
// follow, "C" is shown and the release brings back "A", not "B".
void CMainFrame::HoldMessage(const QString& strText)
{
    if (!m_bHoldMessage) {
        m_strHeldMessage = m_pMessagePane->text();
        m_bHoldMessage = true;
    }
    m_pMessagePane->setText(strText);
}

void CMainFrame::ReleaseMessage()
{
    // Without a hold the stored text is empty or left over from an earlier one, and must not
    // replace the current message.
    if (!m_bHoldMessage)
        return;
    m_bHoldMessage = false;
    m_pMessagePane->setText(m_strHeldMessage);
}

void CMainFrame::SetFullScreen(bool bFullScreen)
{
    if (bFullScreen == isFullScreen()) {
        // No state change will follow to correct the mark, which the click may already have
        // flipped, so it is set here.
        m_pFullScreenAction->setChecked(bFullScreen);
        return;
    }
    // Flips the full-screen bit alone: a maximized window keeps its maximized bit and is maximized
    // again on leaving full screen.
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void CMainFrame::SetPaneText(unsigned nPaneId, const std::string& strText)
{
    // Ids without a pane are ignored.
    const auto it = m_panes.find(nPaneId);
    if (it != m_panes.end())
        it->second->setText(QString::fromStdString(strText));
}

std::string CMainFrame::GetMessage() const
{
    // During a hold this is the hold's text, not the game message waiting behind it.
    return m_pMessagePane->text().toStdString();
}

std::string CMainFrame::GetPaneText(unsigned nPaneId) const
{
    const auto it = m_panes.find(nPaneId);
    return it == m_panes.end() ? std::string() : it->second->text().toStdString();
}

void CMainFrame::SetDocumentTitle(const QString& strTitle)
{
    setWindowTitle(strTitle + QStringLiteral(" - ") + Tr(kFrameTitle));
}

void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::ActivationChange)
        m_pView->OnActivateView(isActiveWindow());
    if (pEvent->type() == QEvent::WindowStateChange) {
        const bool bFullScreen = isFullScreen();
        // Null until CreateMenus has run, and a state change can arrive before that.
        if (m_pFullScreenAction != nullptr)
            m_pFullScreenAction->setChecked(bFullScreen);
        // Minimizing and maximizing raise this event too; comparing with the last known value
        // saves only when full screen was entered or left.
        if (g_pGameSettings != nullptr && bFullScreen != m_bSavedFullScreen)
            g_pGameSettings->SaveWindow(saveGeometry(), bFullScreen);
        m_bSavedFullScreen = bFullScreen;
    }
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    if (g_pGameSettings != nullptr)
        g_pGameSettings->SaveWindow(saveGeometry(), isFullScreen());
    QMainWindow::closeEvent(pEvent);
}
