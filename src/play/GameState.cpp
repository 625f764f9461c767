// CGameState: turns, verdicts, scores, skill changes, tickets and the board sprites.
#include "play/GameState.h"

#include "booths/BoothList.h"
#include "booths/BoothTypes.h"
#include "booths/PrizeShow.h"
#include "booths/Shot.h"
#include "booths/Sounds.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"
#include "platform/Translate.h"
#include "platform/StatusBar.h"
#include "play/Board.h"
#include "play/CounterPanes.h"
#include "play/Goals.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QCoreApplication>
#include <QString>

#include <array>

CGameState* g_pGameState = nullptr;

namespace {

constexpr const char* kGameOverGoal = QT_TRANSLATE_NOOP("CGameState", "Play Again To Win Me!");

std::string Tr(const char* pszText)
{
    return Translate("CGameState", pszText);
}

// A translated title with a name in it, wherever the translation puts the name.
std::string WithName(const char* pszText, const std::string& strName)
{
    return QCoreApplication::translate("CGameState", pszText).arg(QString::fromStdString(strName)).toStdString();
}

constexpr int kBoardMargin = 5;

constexpr const char* kMessageReady = QT_TRANSLATE_NOOP("CGameState", "Right button to start, left to shoot.");
constexpr const char* kMessageGameOver = QT_TRANSLATE_NOOP("CGameState", "Try again.");

// How one report of the turn's booth is counted.
enum class Rule {
    Each,            // every report +1
    Hits,            // a hit +1, a miss (0) nothing
    HitsMissLoses,   // a hit +1, a miss loses (the report still answers 1)
    HitsMissLoses0,  // a hit +1, a miss loses and answers 0
    SameOrLose,  // misses nothing; the first hit is kept, it again +1, another loses (answers 0)
    SameFlag,    // a miss before the first hit nothing; the first hit is kept, it again +1,
                 // another or a miss loses (answers 1)
    AddValue,    // the value itself is added (clowns knocked down by one shot)
};

struct GameRules {
    int nGame;
    std::array<Rule, 4> rules;  // skill entries 0 (and any other value) to 3
    Rule ruleVariant;           // entry 3 when the player's goal variant is set
    int nEarlyLoss;             // shots x this + hits below the goal loses early; 0: never
    int nEarlyLossVariant;      // the same while the player's goal variant is set
};

constexpr std::array<GameRules, kGameCount> kRules{{
    {BOOTH_BALLOONS, {Rule::Each, Rule::Each, Rule::Each, Rule::SameOrLose}, Rule::Each, 4, 4},
    {BOOTH_FLAGS, {Rule::Hits, Rule::Hits, Rule::HitsMissLoses, Rule::SameFlag}, Rule::SameFlag,
     1, 1},
    {BOOTH_DUCK, {Rule::Hits, Rule::Hits, Rule::HitsMissLoses0, Rule::HitsMissLoses0},
     Rule::HitsMissLoses0, 1, 1},
    {BOOTH_BALLS, {Rule::Hits, Rule::Hits, Rule::Hits, Rule::SameOrLose}, Rule::Hits, 1, 3},
    {BOOTH_RACE, {Rule::Each, Rule::Each, Rule::Each, Rule::Each}, Rule::Each, 0, 0},
    {BOOTH_ROCKET, {Rule::Each, Rule::Each, Rule::Each, Rule::Each}, Rule::Each, 0, 0},
    {BOOTH_LIGHT, {Rule::Hits, Rule::Hits, Rule::Hits, Rule::SameOrLose}, Rule::SameOrLose, 1, 1},
    {BOOTH_CLOWNS, {Rule::AddValue, Rule::AddValue, Rule::AddValue, Rule::AddValue},
     Rule::AddValue, 4, 4},
}};

const GameRules* FindRules(int nGame)
{
    if (nGame < kFirstGame || nGame > kLastGame)
        return nullptr;
    return &kRules[static_cast<std::size_t>(nGame - kFirstGame)];
}

// Points for a won turn by skill entry; Kids Pop Gun Alley and any unknown entry earn 100.
int WinPoints(int nEntry)
{
    switch (nEntry) {
    case 1: return 10;
    case 2: return 50;
    default: return 100;
    }
}

}  // namespace

CGameState::CGameState() = default;

CGameState::~CGameState()
{
    if (m_bBoardShown)
        HideBoard(false);
}

CPlayer* CGameState::GetCurrentPlayer() const
{
    if (m_pPlayer != nullptr)
        return m_pPlayer;
    return g_pPlayerList->GetFirst();
}

int CGameState::SkillEntry() const
{
    return m_pPlayer != nullptr ? m_pPlayer->GetGameSkill(m_nGame) : 0;
}

void CGameState::SetPaneValue(unsigned nPaneId, int nValue)
{
    if (g_pStatusBar != nullptr)
        g_pStatusBar->SetPaneText(nPaneId, CounterPaneText(nPaneId, nValue));
}

void CGameState::SetMessage(const std::string& strText) const
{
    if (g_pStatusBar != nullptr)
        g_pStatusBar->SetMessage(strText);
}

void CGameState::WriteCounterPanes()
{
    SetPaneValue(ID_INDICATOR_HITS, m_nHits);
    SetPaneValue(ID_INDICATOR_AMMO, m_nAmmo);
    SetPaneValue(ID_INDICATOR_TICKETS, m_pPlayer ? m_pPlayer->m_nTickets : 0);
    SetPaneValue(ID_INDICATOR_SCORE, m_pPlayer ? m_pPlayer->m_nScore : 0);
}

bool CGameState::UseShot()
{
    if (m_nMode != ModePlaying)
        return false;
    const bool bPaid = m_nAmmo != 0;
    if (bPaid)
        --m_nAmmo;
    SetPaneValue(ID_INDICATOR_AMMO, m_nAmmo);
    return bPaid;
}

int CGameState::ReportHit(int nValue, unsigned nShotTurn)
{
    // A shot from an earlier turn (still flying when that turn ended) counts for nothing, and so
    // does any report once the turn is decided.
    if (m_nMode != ModePlaying || nShotTurn != m_nTurn)
        return 1;
    const GameRules* pRules = FindRules(m_nGame);
    if (pRules == nullptr)
        return 1;

    const int nEntry = SkillEntry();
    Rule rule = pRules->rules[nEntry >= 1 && nEntry <= 3 ? static_cast<std::size_t>(nEntry) : 0];
    if (nEntry == 3 && m_pPlayer != nullptr && m_pPlayer->m_bGoalVariant)
        rule = pRules->ruleVariant;

    const int nHitsBefore = m_nHits;
    int nResult = 1;
    switch (rule) {
    case Rule::Each:
        ++m_nHits;
        break;
    case Rule::Hits:
        if (nValue != 0)
            ++m_nHits;
        break;
    case Rule::HitsMissLoses:
    case Rule::HitsMissLoses0:
        if (nValue != 0) {
            ++m_nHits;
        } else {
            m_nMode = ModeLost;
            nResult = rule == Rule::HitsMissLoses0 ? 0 : 1;
        }
        break;
    case Rule::SameOrLose:
        if (nValue == 0)
            break;
        if (m_nLastHit == 0)
            m_nLastHit = nValue;
        if (nValue == m_nLastHit) {
            ++m_nHits;
        } else {
            m_nMode = ModeLost;
            nResult = 0;
        }
        break;
    case Rule::SameFlag:
        if (m_nLastHit == 0 && nValue == 0)
            break;
        if (m_nLastHit == 0)
            m_nLastHit = nValue;
        if (nValue == m_nLastHit)
            ++m_nHits;
        else
            m_nMode = ModeLost;
        break;
    case Rule::AddValue:
        m_nHits += nValue;
        break;
    }
    if (m_nHits != nHitsBefore)
        SetPaneValue(ID_INDICATOR_HITS, m_nHits);
    return nResult;
}

int CGameState::PaidShotsInFlight() const
{
    int nCount = 0;
    // ForEach, not GetFirst/GetNext: the frame tick's walk is under way and owns the cursor.
    g_pBoothList->ForEach([&](const CBooth* pBooth) {
        if (pBooth->GetType() != BOOTH_SHOT)
            return;
        const auto* pShot = static_cast<const CShot*>(pBooth);
        if (pShot->m_nTurn == m_nTurn && pShot->m_bPaid)
            ++nCount;
    });
    return nCount;
}

void CGameState::ReturnShotsInFlight()
{
    if (m_nMode != ModePlaying)
        return;
    const int nShots = PaidShotsInFlight();
    if (nShots == 0)
        return;
    m_nAmmo += nShots;
    SetPaneValue(ID_INDICATOR_AMMO, m_nAmmo);
}

int CGameState::Evaluate()
{
    // Only a turn in play gets a verdict; a lost turn stays lost.
    if (m_nMode != ModePlaying)
        return m_nMode;
    // Shots of this turn still flying are shots not yet spent: the turn is not over before they
    // land.
    const int nShotsLeft = m_nAmmo + PaidShotsInFlight();
    if (nShotsLeft < 1)
        m_nMode = ModeLost;
    // The last shot may win.
    if (m_nGoal <= m_nHits)
        m_nMode = ModeWon;
    if (const GameRules* pRules = FindRules(m_nGame)) {
        const bool bVariant = m_pPlayer != nullptr && m_pPlayer->m_bGoalVariant;
        const int k = bVariant ? pRules->nEarlyLossVariant : pRules->nEarlyLoss;
        if (k != 0 && nShotsLeft * k + m_nHits < m_nGoal)
            m_nMode = ModeLost;
    }
    return m_nMode;
}

void CGameState::StartTurn()
{
    if (m_nMode != ModeReady || m_pPlayer == nullptr)
        return;
    StopPrizeShows();
    ++m_nTurn;
    m_nMode = ModePlaying;
    HideBoard(false);
    SetMessage(m_strGoal);
    g_pSoundBank->Play(SOUND_COCK);
    WriteCounterPanes();
}

void CGameState::EndTurn()
{
    if (m_pPlayer == nullptr)
        return;
    CPlayer& player = *m_pPlayer;
    const int nEntry = player.GetGameSkill(m_nGame);
    if (m_nMode == ModeWon) {
        player.m_nScore += WinPoints(nEntry);
        if (nEntry != 0 && player.GetIncreaseSkill() && nEntry < 3)
            player.SetGameSkill(m_nGame, nEntry + 1);
        player.AwardPrize();
    } else if (m_nMode == ModeLost) {
        if (nEntry != 0 && player.GetDecreaseSkill() && nEntry > 1)
            player.SetGameSkill(m_nGame, nEntry - 1);
        --player.m_nTickets;
    }
    if (g_pPlayerList->NextWithTickets(m_pPlayer) != nullptr)
        NextTurn(0);
    else
        GameOver();
}

void CGameState::NextTurn(int nTickets)
{
    if (nTickets != 0) {
        NewGame(nTickets);
        m_pPlayer = g_pPlayerList->NextWithTickets(nullptr);
    } else {
        // A won turn moves the prize on twice: once in AwardPrize, once here (no wrap here; any
        // index of 15 or more shows the last picture).
        if (m_nMode == ModeWon && m_pPlayer != nullptr)
            ++m_pPlayer->m_nPrizeIndex;
        WriteCounterPanes();
        m_pPlayer = g_pPlayerList->NextWithTickets(m_pPlayer);
    }
    if (m_pPlayer == nullptr)
        return;
    m_nGame = m_pPlayer->ChooseGame();
    m_nLastHit = 0;
    m_nHits = 0;
    if (g_pStage != nullptr && g_pStage->GetGun() != nullptr)
        g_pStage->GetGun()->SetStockBitmap(m_pPlayer->GetMarkerBitmap());
    ComposeBoard();
    ShowBoard(false);
    m_nMode = ModeReady;
    // A new game's first board comes with its counters: the player's tickets, no score yet.
    if (nTickets != 0)
        WriteCounterPanes();
}

void CGameState::NewGame(int nTickets)
{
    auto reset = [nTickets](CPlayer& player) {
        player.m_nScore = 0;
        player.m_nPrizeIndex = 0;
        player.m_nPrizesWon = 0;
        player.m_nTickets = nTickets;
        player.m_nGameSkill.fill(player.GetSkillLevel());
    };
    bool bAnyNamed = false;
    for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext()) {
        if (!p->GetName().empty()) {
            reset(*p);
            bAnyNamed = true;
        } else {
            p->m_nTickets = 0;
        }
        // Prizes of an abandoned game must not turn up in this one: every show starts empty,
        // running or not.
        p->GetPrizeShow()->Stop();
    }
    if (!bAnyNamed) {
        if (CPlayer* pFirst = g_pPlayerList->GetFirst())
            reset(*pFirst);
    }
}

void CGameState::GameOver()
{
    // The counters show the end of the game, not the turn before it.
    WriteCounterPanes();
    ComposeBoard();
    ShowBoard(false);
    m_nMode = ModePractice;
    SetMessage(Translate("CGameState", kMessageGameOver));
}

void CGameState::CreateBoardSprites()
{
    if (m_pPrizeSprite && m_pBoardSprite)
        return;
    m_pPrizeSprite =
        std::make_unique<CSprite>(CPlayer::kFirstPrizeBitmap, kGallerySpriteFlags, 0, 0);
    m_pBoardSprite = std::make_unique<CSprite>(kBitmapBoard, kGallerySpriteFlags, 0, 0);
}

void CGameState::PlaceBoard()
{
    const int nWidth = g_pScreenSize->width;
    const int nHeight = g_pScreenSize->height;
    CSprite& prize = *m_pPrizeSprite;
    CSprite& board = *m_pBoardSprite;
    prize.Invalidate();
    board.Invalidate();
    // The board stands against the left side of the prize; both bottoms 5 pixels above the edge.
    prize.SetPosition(nWidth - prize.GetWidth() - kBoardMargin,
                      nHeight - prize.GetHeight() - kBoardMargin);
    board.SetPosition(nWidth - prize.GetWidth() - board.GetWidth() - kBoardMargin,
                      nHeight - board.GetHeight() - kBoardMargin);
    prize.Invalidate();
    board.Invalidate();
}

void CGameState::LayoutBoard()
{
    CreateBoardSprites();
    PlaceBoard();
}

void CGameState::ShowBoard(bool bResuming)
{
    CreateBoardSprites();
    if (bResuming)
        PausePrizeShows(false);
    if (m_bBoardShown)
        HideBoard(false);
    g_pSpriteList->AddSprite(m_pBoardSprite.get());
    g_pSpriteList->AddSprite(m_pPrizeSprite.get());
    if (CPlayer* pPlayer = GetCurrentPlayer())
        m_pPrizeSprite->SetBitmap(pPlayer->GetPrizeBitmap());
    PlaceBoard();
    m_bBoardShown = true;
    if (!bResuming)
        SetMessage(Translate("CGameState", kMessageReady));
}

void CGameState::HideBoard(bool bPausing)
{
    if (m_pBoardSprite && m_pPrizeSprite) {
        g_pSpriteList->RemoveSprite(m_pBoardSprite.get());
        g_pSpriteList->RemoveSprite(m_pPrizeSprite.get());
        m_pBoardSprite->Invalidate();
        m_pPrizeSprite->Invalidate();
    }
    m_bBoardShown = false;
    if (bPausing)
        PausePrizeShows(true);
    else
        StopPrizeShows();
}

void CGameState::PausePrizeShows(bool bPause)
{
    for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext()) {
        if (p->GetPrizeShow()->IsRunning())
            p->GetPrizeShow()->Pause(bPause);
    }
}

void CGameState::StopPrizeShows()
{
    for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext()) {
        if (p->GetPrizeShow()->IsRunning())
            p->GetPrizeShow()->Stop();
    }
}

void CGameState::ComposeBoard()
{
    if (m_pPlayer == nullptr)
        return;
    CreateBoardSprites();
    CPlayer& player = *m_pPlayer;
    // The result line speaks of the player the last board was composed for.
    CPlayer* pLast = m_pLastPlayer != nullptr ? m_pLastPlayer : m_pPlayer;

    BoardLines lines;
    if (m_nMode == ModeLost) {
        lines.nTitleColour = BoardTextColour(pLast->GetMarkerBitmap());
        m_strBoardTitle = player.m_nTickets != 0 ? Tr(QT_TRANSLATE_NOOP("CGameState", "You Lose!"))
                                                  : Tr(QT_TRANSLATE_NOOP("CGameState", "Game Over!"));
        lines.strTitle = m_strBoardTitle;
        if (pLast != m_pPlayer) {
            m_strBoardTitle = WithName(QT_TRANSLATE_NOOP("CGameState", "%1 Loses!"), pLast->GetName());
            lines.strTitle = WithName(QT_TRANSLATE_NOOP("CGameState", "%1 Loses!"), IsolatedName(pLast->GetName()));
        }
        if (pLast->m_nTickets == 0) {
            lines.strBottom =
                std::to_string(pLast->m_nPrizesWon) + " / " + std::to_string(pLast->m_nScore);
            // The loser's won prizes come up and bounce over the gallery (before the goal is
            // drawn: both take random numbers).
            pLast->GetPrizeShow()->Start();
        }
    } else if (m_nMode == ModeWon) {
        lines.nTitleColour = BoardTextColour(pLast->GetMarkerBitmap());
        m_strBoardTitle = Tr(QT_TRANSLATE_NOOP("CGameState", "You WIN!"));
        lines.strTitle = m_strBoardTitle;
        if (pLast != m_pPlayer) {
            m_strBoardTitle = WithName(QT_TRANSLATE_NOOP("CGameState", "%1 Wins!"), pLast->GetName());
            lines.strTitle = WithName(QT_TRANSLATE_NOOP("CGameState", "%1 Wins!"), IsolatedName(pLast->GetName()));
        }
    } else {
        lines.nTitleColour = BoardTextColour(m_pPlayer->GetMarkerBitmap());
        m_strBoardTitle = Tr(QT_TRANSLATE_NOOP("CGameState", "Welcome"));
        lines.strTitle = m_strBoardTitle;
        lines.strBottom = Tr(QT_TRANSLATE_NOOP("CGameState", "Prizes / Score"));
    }
    m_pLastPlayer = m_pPlayer;

    std::string strGoal;
    lines.nBodyColour = lines.nTitleColour;
    if (player.m_nTickets != 0) {
        Goal goal = DrawGoal(m_nGame, player.GetGameSkill(m_nGame));
        if (goal.bVariantDrawn)
            player.SetGoalVariant(goal.bVariant);
        m_nGoal = goal.nGoal;
        m_nAmmo = goal.nAmmo;
        strGoal = std::move(goal.strText);
        lines.nBodyColour = BoardTextColour(m_pPlayer->GetMarkerBitmap());
    } else {
        strGoal = Tr(kGameOverGoal);
    }
    // With no name to show (or at game over) the goal still stands on the second line.
    const bool bNamed = !player.GetName().empty() && player.m_nTickets != 0;
    m_strBoardBody = (bNamed ? player.GetName() : std::string()) + "\n" + strGoal;
    lines.strBody = (bNamed ? IsolatedName(player.GetName()) : std::string()) + "\n" + strGoal;
    m_strGoal = strGoal;
    m_strBoardBottom = lines.strBottom;

    ComposeBoardPicture(*m_pBoardSprite, lines);
}
