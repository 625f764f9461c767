// The prize and score board: its three lines in every situation, the goal drawn with it, and the
// merge that changes only text pixels of the board bitmap.
#include "booths/BoothList.h"
#include "booths/PrizeShow.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"
#include "play/Board.h"
#include "play/Goals.h"
#include "play/PlayWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The alpha byte is set because BoardChanges makes each pixel opaque before it collects it;
// without it no comparison with these colours would hold.
constexpr QRgb kAnn = 0xff00cc66;   // player 1
constexpr QRgb kBea = 0xffcc0000;   // player 2

// Right and bottom edges are exclusive, so a pixel just past a text rectangle counts as outside
// it.
bool Inside(const Rect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The colours of the pixels in which the board differs from a fresh board bitmap, per text
// rectangle; a pixel that changed outside the three rectangles is reported as the colour 1.
struct Changes {
    std::set<QRgb> title, body, bottom;
    bool bOutside = false;
};

// Loads the board bitmap anew and compares it pixel by pixel with the sprite's image. Colours are
// gathered in sets, so a test that expects exactly one colour in a rectangle also proves that the
// text has no blended edge pixels and that no other player's colour is left there.
Changes BoardChanges(const CSprite& board)
{
    const QImage fresh = LoadBitmapImage(kBitmapBoard);
    const QImage& now = board.Image();
    Changes c;
    EXPECT_EQ(now.size(), fresh.size());
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            // Alpha is forced to 0xff on both sides of the comparison, so a pixel that differs in
            // its alpha byte alone does not count as changed.
            const QRgb p = now.pixel(x, y) | 0xff000000;
            if (p == (fresh.pixel(x, y) | 0xff000000))
                continue;
            if (Inside(kBoardTitleRect, x, y))
                c.title.insert(p);
            else if (Inside(kBoardBodyRect, x, y))
                c.body.insert(p);
            else if (Inside(kBoardBottomRect, x, y))
                c.bottom.insert(p);
            else
                c.bOutside = true;
        }
    }
    return c;
}

// What a rectangle yields when no text is drawn in it, or when earlier text has been wiped back to
// the bare bitmap.
const std::set<QRgb> kNone;

// Plays a whole turn without firing: the verdict is set by hand, so neither the drawn goal nor the
// shots matter. A turn must be waiting when this is called, since StartTurn does nothing
// otherwise. EndTurn then settles the verdict and prepares the next board, which is what the tests
// look at afterwards.
void PlayTurn(PlayWorld& w, int nMode)
{
    w.State().StartTurn();
    w.State().SetMode(nMode);
    w.State().EndTurn();
}

}  // namespace

TEST(Board, TheFirstBoardOfAGameWelcomesTheFirstPlayerWithNameAndGoalInThatPlayersColour)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    w.State().NextTurn(3);
    const CGameState& s = w.State();
    EXPECT_EQ(s.GetBoardTitle(), "Welcome");
    EXPECT_EQ(s.GetBoardBottomLine(), "Prizes / Score");
    EXPECT_EQ(s.GetBoardBody(), "Ann\n" + s.GetGoalText());
    EXPECT_FALSE(s.GetGoalText().empty());
    EXPECT_EQ(s.GetLastPlayer(), &w.Player(0));

    // Both players have names, so a red pixel here would mean that the board was drawn for the
    // wrong one.
    const Changes c = BoardChanges(*s.GetBoardSprite());
    EXPECT_FALSE(c.bOutside);
    EXPECT_EQ(c.title, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.body, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.bottom, std::set<QRgb>{kAnn});
}

TEST(Board, EachPlayerWritesInTheColourOfTheirMarker)
{
    EXPECT_EQ(BoardTextColour(kBitmapMarkerGreen), 0x00cc66u);
    EXPECT_EQ(BoardTextColour(kBitmapMarkerRed), 0xcc0000u);
    EXPECT_EQ(BoardTextColour(kBitmapMarkerBlue), 0x0000ccu);
    EXPECT_EQ(BoardTextColour(kBitmapMarkerYellow), 0xbbbb00u);
    // An id of 0 gives the same colour as the yellow marker.
    EXPECT_EQ(BoardTextColour(0), 0xbbbb00u);
}

TEST(Board, OnePlayerLosesATurnThenTheGameAndThePrizesBounceOverTheGallery)
{
    PlayWorld w;
    CPlayer& ann = w.Player(0);
    ann.SetName("Ann");
    ann.SetSkillLevel(2);
    // With the increase off the skill entry stays at 2 through the wins, so each of them is worth
    // 50 points; the final tally below relies on that.
    ann.SetIncreaseSkill(0);
    w.State().NextTurn(2);
    for (int i = 0; i < 3; ++i)
        PlayTurn(w, ModeWon);
    EXPECT_EQ(w.State().GetBoardTitle(), "You WIN!");
    EXPECT_EQ(w.State().GetBoardBottomLine(), "");

    // The first of two tickets goes. The game continues, so there is no tally yet and the prizes
    // stay still.
    PlayTurn(w, ModeLost);
    EXPECT_EQ(w.State().GetBoardTitle(), "You Lose!");
    EXPECT_EQ(w.State().GetBoardBottomLine(), "");
    EXPECT_EQ(w.State().GetBoardBody(), "Ann\n" + w.State().GetGoalText());
    EXPECT_FALSE(ann.GetPrizeShow()->IsRunning());
    Changes c = BoardChanges(*w.State().GetBoardSprite());
    EXPECT_EQ(c.bottom, kNone) << "earlier text is gone";

    PlayTurn(w, ModeLost);
    EXPECT_EQ(w.State().GetBoardTitle(), "Game Over!");
    // Prizes won, then the score: three wins at 50 points each make 150.
    EXPECT_EQ(w.State().GetBoardBottomLine(), "3 / 150");
    // The first line, where the name of the next player stands during a game, is empty because
    // nobody plays next.
    EXPECT_EQ(w.State().GetBoardBody(), "\nPlay Again To Win Me!");
    EXPECT_EQ(w.State().GetGoalText(), "Play Again To Win Me!");
    EXPECT_EQ(w.m_statusBar.Message(), "Try again.");
    // The board stays up after the last ticket although the mode is already back to practice.
    EXPECT_TRUE(w.State().IsBoardShown());
    EXPECT_EQ(w.State().GetMode(), ModePractice);
    EXPECT_TRUE(ann.GetPrizeShow()->IsRunning());
    EXPECT_TRUE(g_pBoothList->Contains(ann.GetPrizeShow()));
    EXPECT_EQ(ann.GetPrizeShow()->GetPrizeCount(), 3);
    c = BoardChanges(*w.State().GetBoardSprite());
    EXPECT_FALSE(c.bOutside);
    EXPECT_EQ(c.title, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.body, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.bottom, std::set<QRgb>{kAnn});
}

TEST(Board, WhenTheFirstOfTwoPlayersRunsOutTheTitleNamesThemAndTheBodyIsTheSecondPlayers)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    w.State().NextTurn(1);
    PlayTurn(w, ModeWon);  // Ann wins: Bea is next
    EXPECT_EQ(w.State().GetBoardTitle(), "Ann Wins!");
    EXPECT_EQ(w.State().GetBoardBottomLine(), "");
    Changes won = BoardChanges(*w.State().GetBoardSprite());
    EXPECT_EQ(won.title, std::set<QRgb>{kAnn}) << "the result speaks in the winner's colour";
    EXPECT_EQ(won.body, std::set<QRgb>{kBea});
    EXPECT_EQ(won.bottom, kNone);
    PlayTurn(w, ModeWon);  // Bea wins: Ann is next
    EXPECT_EQ(w.State().GetBoardTitle(), "Bea Wins!");
    // Winning cost Ann no ticket, so she still had one; this loss takes it and puts her out while
    // Bea plays on. That is why the bottom line carries Ann's tally although the body is already
    // Bea's.
    PlayTurn(w, ModeLost);  // Ann loses her only ticket
    // A reference, not a copy, so the checks after Bea's turn further down read the state as it is
    // then.
    const CGameState& s = w.State();
    EXPECT_EQ(s.GetBoardTitle(), "Ann Loses!");
    // One prize, and the 10 points that a win at skill entry 1 brings.
    EXPECT_EQ(s.GetBoardBottomLine(), "1 / 10");
    EXPECT_EQ(s.GetBoardBody(), "Bea\n" + s.GetGoalText());
    EXPECT_EQ(s.GetPlayer(), &w.Player(1));
    EXPECT_TRUE(w.Player(0).GetPrizeShow()->IsRunning());

    const Changes c = BoardChanges(*s.GetBoardSprite());
    EXPECT_FALSE(c.bOutside);
    EXPECT_EQ(c.title, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.bottom, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.body, std::set<QRgb>{kBea});

    // Bea's turn starts: Ann's prizes stop bouncing.
    w.State().StartTurn();
    // The turn is played step by step here instead of through PlayTurn, because the show has to be
    // looked at between the start of the turn and its verdict.
    EXPECT_FALSE(w.Player(0).GetPrizeShow()->IsRunning());
    w.State().SetMode(ModeLost);
    w.State().EndTurn();
    EXPECT_EQ(s.GetBoardTitle(), "Game Over!");
    // Bea's own tally, which equals Ann's because she also won one turn.
    EXPECT_EQ(s.GetBoardBottomLine(), "1 / 10");
    EXPECT_TRUE(w.Player(1).GetPrizeShow()->IsRunning());
}

TEST(Board, ASeedReproducesTheGameAndGoalOfTheFirstBoardExactly)
{
    for (unsigned nSeed : {0u, 1u, 77u, 141u}) {
        for (int nSkill = 0; nSkill <= 3; ++nSkill) {
            // The expected values are drawn first from the same seed, in the order the game has to
            // follow: the game, then its goal. One more or one fewer random number taken before
            // the goal would shift everything after it.
            SeedRandom(nSeed);
            // The mask leaves 0 to 7, so the result is one of the games 2 to 9. Seed 1 first gives
            // 41, and 41 & 7 is 1, which makes game 3, the flags.
            const int nGame = 2 + (Random() & 7);
            const Goal goal = DrawGoal(nGame, nSkill);

            PlayWorld w(nSeed);
            w.Player(0).SetName("Ann");
            w.Player(0).SetSkillLevel(nSkill);
            w.State().NextTurn(1);
            EXPECT_EQ(w.State().GetGame(), nGame);
            EXPECT_EQ(w.State().GetGoalText(), goal.strText);
            EXPECT_EQ(w.State().GetAmmo(), goal.nAmmo);
            EXPECT_EQ(w.State().GetGoal(), goal.nGoal);
        }
    }
}

TEST(Board, FixedSeedsGiveTheseGoals)
{
    struct Case {
        unsigned nSeed;
        int nGame;
        int nSkill;
        const char* pszGoal;
        int nAmmo;
    };
    // Worked by hand from the generator. Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478,
    // 29358, 26962, 24464, 5705, 28145, ..., 14604 (22nd), ..., 17421 (27th), 18716; the game draw
    // takes 2 + (r & 7) until the one game in play comes up, then the goal draws follow.
    const std::vector<Case> cases{
        {1, BOOTH_FLAGS, 3, "Hit the same Flag 6 times in a row.", 6},  // game at 41; N 3 + 3
        {1, BOOTH_RACE, 0, "Win a Race with 11 shots.", 11},            // game at 26500; S 10 + 1
        {1, BOOTH_DUCK, 1, "Hit the Duck 3 times in 4 shots.", 4},      // game at 26962; N 3 + 0
        {1, BOOTH_BALLOONS, 0, "Pop 2 Balloons in 8 shots.", 8},         // game at 24464; 1 + 1, 7 + 1
        {1, BOOTH_BALLOONS, 3, "Pop 4 Balloons in 3 shots.", 3},         // variant 1, N 3 + 1, 4/2 + 1
        {1, BOOTH_CLOWNS, 2, "Hit 4 Clowns in 4 shots.", 4},            // game at 32391; N 4
        {1, BOOTH_ROCKET, 1, "Pop the Rocket in 12 shots.", 12},        // game at 17421; S 8 + 4
    };
    for (const Case& c : cases) {
        PlayWorld w(c.nSeed);
        w.Player(0).SetName("Ann");
        // With one game in play, draws that name another are thrown away, and each of them uses up
        // a random number. For the race (6) with seed 1, 41, 18467 and 6334 give games 3, 5 and 8,
        // then 26500 gives 2 + 4 = 6, so the goal starts at the fifth number.
        w.OnlyGame(0, c.nGame);
        w.Player(0).SetSkillLevel(c.nSkill);
        w.State().NextTurn(1);
        EXPECT_EQ(w.State().GetGoalText(), c.pszGoal) << c.nGame;
        EXPECT_EQ(w.State().GetAmmo(), c.nAmmo) << c.nGame;
    }
}

TEST(Board, TrickShotBalloonBoardsDrawBothVariantsAboutEquallyOftenAndKeepTheVariantInThePlayer)
{
    PlayWorld w(5);
    CPlayer& ann = w.Player(0);
    ann.SetName("Ann");
    ann.SetSkillLevel(3);
    ann.SetIncreaseSkill(0);
    w.OnlyGame(0, BOOTH_BALLOONS);
    w.State().NextTurn(1);
    int nVariant = 0;
    constexpr int kBoards = 400;
    for (int i = 0; i < kBoards; ++i) {
        // A win costs no ticket, so a single ticket lasts for all 400 boards.
        PlayTurn(w, ModeWon);
        const bool bSameColour = w.State().GetGoalText().find("same color") != std::string::npos;
        // Variant 0 is the same-colour goal and 1 takes any colour. The text tells the player the
        // rule while the referee judges by this field, so the two must agree on every board.
        EXPECT_EQ(ann.m_bGoalVariant, bSameColour ? 0 : 1) << w.State().GetGoalText();
        nVariant += ann.m_bGoalVariant;
    }
    // With 400 boards the limits are 160 and 240. An even draw gives 200 with a standard deviation
    // of 10, so they lie four deviations away, and the fixed seed makes the result the same on
    // each run.
    EXPECT_GT(nVariant, kBoards * 2 / 5);
    EXPECT_LT(nVariant, kBoards * 3 / 5);
}

TEST(Board, NamesOfTenCharactersInAnyScriptStayInsideTheirRectangles)
{
    const std::vector<std::string> names{
        "WWWWWWWWWW", "Émilie-Zoë",  "山田太郎さんこんにち", "😀😀😀😀😀😀😀😀😀😀",    "שלום עולם!",
        "مرحبا بالع", "Ωμέγα Δέλτα", "Ñandú\tJosé",          "a\nb\nc\nd\ne", "ก้้้้้้้้้้",
    };
    for (const std::string& strName : names) {
        SCOPED_TRACE(strName);
        PlayWorld w;
        w.Player(0).SetName(strName);
        w.Player(1).SetName("Bea");
        w.State().NextTurn(1);
        // The size counts bytes, not characters, so the prefix covers the whole name in any
        // script.
        EXPECT_EQ(w.State().GetBoardBody().substr(0, strName.size()), strName);
        Changes c = BoardChanges(*w.State().GetBoardSprite());
        EXPECT_FALSE(c.bOutside);
        // The only ticket is lost, so the name moves into the title, and the tally fills the
        // bottom rectangle as well.
        PlayTurn(w, ModeLost);
        EXPECT_EQ(w.State().GetBoardTitle(), strName + " Loses!");
        c = BoardChanges(*w.State().GetBoardSprite());
        EXPECT_FALSE(c.bOutside);
        // Staying inside is not enough: a name clipped away completely would pass the check above.
        EXPECT_FALSE(c.title.empty()) << "the title was drawn";
    }
}

TEST(Board, APlayerWhoLosesWithTicketsLeftIsNamedInTheTitleWithNoTallyAndNoBouncingPrizes)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    // With two tickets each, a loss leaves the loser in the game, which is what keeps the bottom
    // line empty and the prizes still.
    w.State().NextTurn(2);
    PlayTurn(w, ModeWon);   // Ann wins a prize
    PlayTurn(w, ModeLost);  // Bea loses one of her two tickets: Ann is next
    const CGameState& s = w.State();
    EXPECT_EQ(s.GetBoardTitle(), "Bea Loses!");
    EXPECT_EQ(s.GetBoardBottomLine(), "");
    EXPECT_EQ(s.GetBoardBody(), "Ann\n" + s.GetGoalText());
    EXPECT_FALSE(w.Player(1).GetPrizeShow()->IsRunning());
    EXPECT_FALSE(w.Player(0).GetPrizeShow()->IsRunning());
    // The picture belongs to the player about to play, not to the one the title names.
    EXPECT_EQ(s.GetPrizeSprite()->GetBitmapId(), w.Player(0).GetPrizeBitmap());

    const Changes c = BoardChanges(*s.GetBoardSprite());
    EXPECT_FALSE(c.bOutside);
    EXPECT_EQ(c.title, std::set<QRgb>{kBea});
    EXPECT_EQ(c.body, std::set<QRgb>{kAnn});
    EXPECT_EQ(c.bottom, kNone);
}

TEST(Board, NoDirectionMarkInANameTurnsTheGoalOrTheTitleAround)
{
    // "ABA" reads the same either way round, so a name drawn in isolation leaves the board exactly
    // as the bare name does; a mark that leaked out would turn the goal or " Loses!" around.
    struct Boards {
        QImage welcome;
        QImage lost;
    };
    auto Draw = [](const std::string& strName) {
        PlayWorld w;
        w.Player(0).SetName(strName);
        w.Player(1).SetName("Bea");
        // Two tickets, so the loss below leaves the first player in the game and the second board
        // has no tally.
        w.State().NextTurn(2);
        Boards b;
        // A deep copy is needed: the next turn redraws this sprite, and the world that owns it is
        // gone when the lambda returns.
        b.welcome = w.State().GetBoardSprite()->Image().copy();
        PlayTurn(w, ModeLost);  // the first player loses a ticket; the title names them
        b.lost = w.State().GetBoardSprite()->Image().copy();
        // The title string keeps the mark as it was typed; only the drawing has to contain its
        // effect.
        EXPECT_EQ(w.State().GetBoardTitle(), strName + " Loses!");
        return b;
    };
    const Boards plain = Draw("ABA");
    // Overrides, embeddings, an isolate and a right-to-left mark, some of them nested. None is
    // closed by its terminating character, so without isolation they would act on the text that
    // follows the name.
    for (const char* pszMark : {"\u202e", "\u202b", "\u2067", "\u200f", "\u202e\u202e\u202b", "\u202d\u202e"}) {
        SCOPED_TRACE(pszMark);
        const Boards marked = Draw(std::string(pszMark) + "ABA");
        EXPECT_TRUE(marked.welcome == plain.welcome) << "the goal under the name";
        EXPECT_TRUE(marked.lost == plain.lost) << "the title after the name";
    }
}
