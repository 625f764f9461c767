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
    m_strBoardTitle.clear();
    m_strBoardBottom.clear();
    if (m_nMode == ModeLost) {
        colour = TextColour(pLast);
        m_strBoardTitle = player.m_nTickets != 0 ? Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "You Lose!"))
                                                  : Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Game Over!"));
        if (pLast != m_pPlayer)
            m_strBoardTitle = QCoreApplication::translate("CGameState", "%1 Loses!")
                                  .arg(QString::fromStdString(pLast->GetName()))
                                  .toStdString();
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
        if (pLast != m_pPlayer)
            m_strBoardTitle = QCoreApplication::translate("CGameState", "%1 Wins!")
                                  .arg(QString::fromStdString(pLast->GetName()))
                                  .toStdString();
    } else {
        colour = TextColour(m_pPlayer);
        m_strBoardTitle = Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Welcome"));
        m_strBoardBottom = Translate("CGameState", QT_TRANSLATE_NOOP("CGameState", "Prizes / Score"));
        canvas.PaintText(kBoardBottomRect, m_strBoardBottom, colour, BoardTextLayout::SingleLine);
    }
    canvas.PaintText(kBoardTitleRect, m_strBoardTitle, colour, BoardTextLayout::SingleLine);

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
    if (!player.GetName().empty() && player.m_nTickets != 0)
        m_strBoardBody = player.GetName() + "\n" + strGoal;
    else
        m_strBoardBody = "\n" + strGoal;
    canvas.PaintText(kBoardBodyRect, m_strBoardBody, colour, BoardTextLayout::Wrapped);
    m_strGoal = strGoal;

    // A fresh copy of the board, so that earlier text is gone, then the text on top of it.
    m_pBoardSprite->SetBitmap(kBoardBitmap);
    m_pBoardSprite->PaintSprite(canvas);
}
