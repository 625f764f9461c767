// The prize and score board: result line, next goal and tally drawn onto bitmap 192.
#include "play/Board.h"

#include "booths/PrizeShow.h"
#include "graphics/Blit.h"
#include "graphics/BoardText.h"
#include "graphics/Sprite.h"
#include "play/GameState.h"
#include "play/Goals.h"
#include "play/Player.h"
#include "platform/Translate.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace {

struct MarkerColour {
    int nMarker;
    unsigned nColour;
};

constexpr MarkerColour kMarkerColours[] = {
    {204, 0x00cc66},
    {206, 0xcc0000},
    {207, 0x0000cc},
};
// Player 4 (marker 208) and any other marker.
constexpr unsigned kOtherColour = 0xbbbb00;

constexpr const char* kGameOverGoal = QT_TRANSLATE_NOOP("CGameState", "Play Again To Win Me!");

// A player's name as it is drawn: between a first-strong isolate and its pop, so that no
// direction mark or override in the name turns the text around it.
std::string Isolated(const std::string& strName)
{
    return "\u2068" + strName + "\u2069";
}

QRgb TextColour(const CPlayer* pPlayer)
{
    return qRgb(0, 0, 0) | BoardTextColour(pPlayer != nullptr ? pPlayer->GetMarkerBitmap() : 0);
}

}  // namespace

unsigned BoardTextColour(int nMarkerBitmap)
{
    for (const MarkerColour& entry : kMarkerColours) {
        if (entry.nMarker == nMarkerBitmap)
            return entry.nColour;
    }
    return kOtherColour;
}

void CGameState::ComposeBoard()
{
    if (m_pPlayer == nullptr)
        return;
    CreateBoardSprites();
    CPlayer& player = *m_pPlayer;
    // The result line speaks of the player the last board was composed for.
    CPlayer* pLast = m_pLastPlayer != nullptr ? m_pLastPlayer : m_pPlayer;

    // The text goes onto a black canvas of the board's size first; black is transparent in the
    // merge, so only text pixels reach the board.
    CSprite canvas(kBoardBitmap, 0, 0, 0);
    canvas.PaintFill(Rect{0, 0, canvas.GetWidth(), canvas.GetHeight()}, qRgb(0, 0, 0));

    QRgb colour;
    std::string strTitleName;  // the name the title names, if it names one
    const char* pszTitleWithName = nullptr;  // and the title it stands in
    m_strBoardTitle.clear();
    m_strBoardBottom.clear();
    if (m_nMode == ModeLost) {
        colour = TextColour(pLast);
        m_strBoardTitle = player.m_nTickets != 0 ? Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "You Lose!"))
                                                  : Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Game Over!"));
        if (pLast != m_pPlayer) {
            strTitleName = pLast->GetName();
            pszTitleWithName = QT_TRANSLATE_NOOP("CGameState", "%1 Loses!");
        }
        if (pLast->m_nTickets == 0) {
            m_strBoardBottom =
                std::to_string(pLast->m_nPrizesWon) + " / " + std::to_string(pLast->m_nScore);
            canvas.PaintText(kBoardBottomRect, m_strBoardBottom, colour, BoardTextLayout::SingleLine);
            // The loser's won prizes come up and bounce over the gallery.
            pLast->GetPrizeShow()->Start();
        }
    } else if (m_nMode == ModeWon) {
        colour = TextColour(pLast);
        m_strBoardTitle = Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "You WIN!"));
        if (pLast != m_pPlayer) {
            strTitleName = pLast->GetName();
            pszTitleWithName = QT_TRANSLATE_NOOP("CGameState", "%1 Wins!");
        }
    } else {
        colour = TextColour(m_pPlayer);
        m_strBoardTitle = Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Welcome"));
        m_strBoardBottom = Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Prizes / Score"));
        canvas.PaintText(kBoardBottomRect, m_strBoardBottom, colour, BoardTextLayout::SingleLine);
    }
    // The title keeps the plain name; the board draws it isolated, so that its own writing
    // direction cannot turn the words around it.
    auto TitleWith = [&](const std::string& strName) {
        return QCoreApplication::translate("CGameState", pszTitleWithName)
            .arg(QString::fromStdString(strName))
            .toStdString();
    };
    if (pszTitleWithName != nullptr)
        m_strBoardTitle = TitleWith(strTitleName);
    const std::string strDrawnTitle = pszTitleWithName != nullptr ? TitleWith(Isolated(strTitleName)) : m_strBoardTitle;
    canvas.PaintText(kBoardTitleRect, strDrawnTitle, colour, BoardTextLayout::SingleLine);

    m_pLastPlayer = m_pPlayer;

    std::string strGoal;
    if (player.m_nTickets != 0) {
        Goal goal = DrawGoal(m_nGame, player.GetGameSkill(m_nGame));
        if (goal.bVariantDrawn)
            player.SetGoalVariant(goal.bVariant);
        m_nGoal = goal.nGoal;
        m_nAmmo = goal.nAmmo;
        strGoal = std::move(goal.strText);
        colour = TextColour(m_pPlayer);
    } else {
        strGoal = Translate("CGameState", kGameOverGoal);
    }
    // With no name to show (or at game over) the goal still stands on the second line.
    const bool bNamed = !player.GetName().empty() && player.m_nTickets != 0;
    m_strBoardBody = (bNamed ? player.GetName() : std::string()) + "\n" + strGoal;
    const std::string strDrawnBody = (bNamed ? Isolated(player.GetName()) : std::string()) + "\n" + strGoal;
    canvas.PaintText(kBoardBodyRect, strDrawnBody, colour, BoardTextLayout::Wrapped);
    m_strGoal = strGoal;

    // A fresh copy of the board, so that earlier text is gone, then the text on top of it.
    m_pBoardSprite->SetBitmap(kBoardBitmap);
    m_pBoardSprite->PaintSprite(canvas);
}
