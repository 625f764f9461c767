// The goal draw: hits, shots and texts of every game at every skill entry, and its use of the
// one generator.
#include "booths/BoothTypes.h"
#include "platform/Random.h"
#include "play/Goals.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The low three bits of one draw give 0 to 7, so R8(3) yields 3 to 10. R4 and R2 do the same with
// two bits and one, adding 0 to 3 and 0 or 1. Each helper takes exactly one draw, which the
// replays rely on to stay in step with DrawGoal.
int R8(int nLow) { return nLow + (Random() & 7); }
int R4(int nLow) { return nLow + (Random() & 3); }
int R2(int nLow) { return nLow + (Random() & 1); }
// Draws 0 to 7 and throws away 0 and 7, so the number of draws varies with the seed. Folding the
// range with a modulo would take one draw every time and leave the generator at a different place.
int OneToSix()
{
    int n;
    do
        n = Random() & 7;
    while (n < 1 || n > 6);
    return n;
}
std::string S(int n) { return std::to_string(n); }

// The goal as the rules describe it, drawn step by step from the generator.
using Replay = std::function<Goal()>;

// Leaves the variant fields as Goal initialises them; rows that draw a variant wrap the result in
// WithVariant.
Goal Make(int n, int s, std::string str)
{
    Goal g;
    g.nGoal = n;
    g.nAmmo = s;
    g.strText = std::move(str);
    return g;
}

Goal WithVariant(Goal g, int bVariant)
{
    g.bVariantDrawn = true;
    g.bVariant = bVariant;
    return g;
}

// Kids Pop Gun Alley of the counted games: 1..2 targets in 7..10 shots, singular for one.
Replay Kids(std::string strVerb, std::string strOne, std::string strMany)
{
    // Captures by copy, because the table keeps the lambda long after the string parameters of
    // Kids are gone.
    return [=] {
        // Hits are drawn before shots. Separate statements fix that order; as two arguments of one
        // call they could be evaluated either way round.
        const int n = R2(1);
        const int s = R4(7);
        return Make(n, s, strVerb + S(n) + (n == 1 ? strOne : strMany) + S(s) + " shots.");
    };
}

// One entry of the expected table. The replay must be called right after seeding, since it
// consumes draws itself.
struct Row {
    int nGame;
    int nSkill;
    Replay replay;
};

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    // Balloon Festival.
    rows.push_back({2, 0, Kids("Pop ", " Balloon in ", " Balloons in ")});
    // A single draw decides both numbers: 7 hits give 7 + 3 = 10 shots, the half being rounded
    // down. With at least 3 hits the plural is always right.
    rows.push_back({2, 1, [] { int n = R8(3); return Make(n, n + n / 2, "Pop " + S(n) + " Balloons in " + S(n + n / 2) + " shots."); }});
    rows.push_back({2, 2, [] { int n = R8(3); return Make(n, n, "Pop " + S(n) + " Balloons in " + S(n) + " shots."); }});
    // The variant is drawn before the count. Variant 1 allows fewer shots than hits, for example 7
    // hits in 4 shots; variant 0 gives as many shots as hits.
    rows.push_back({2, 3, [] {
        const int v = Random() & 1;
        const int n = R8(3);
        if (v)
            return WithVariant(Make(n, n / 2 + 1, "Pop " + S(n) + " Balloons in " + S(n / 2 + 1) + " shots."), 1);
        return WithVariant(Make(n, n, "Pop the same color Balloon " + S(n) + " times in a row."), 0);
    }});
    // Flags Of The World.
    rows.push_back({3, 0, Kids("Hit ", " Flag in ", " Flags in ")});
    rows.push_back({3, 1, [] { int n = R8(3); return Make(n, n + n / 2, "Hit " + S(n) + " Flags in " + S(n + n / 2) + " shots."); }});
    rows.push_back({3, 2, [] { int n = R8(3); return Make(n, n, "Hit " + S(n) + " Flags in a row."); }});
    rows.push_back({3, 3, [] { int n = R8(3); return Make(n, n, "Hit the same Flag " + S(n) + " times in a row."); }});
    // Duck Pond.
    rows.push_back({4, 0, Kids("Hit the Duck ", " time in ", " times in ")});
    rows.push_back({4, 1, [] { int n = R8(3); return Make(n, n + n / 2, "Hit the Duck " + S(n) + " times in " + S(n + n / 2) + " shots."); }});
    // 2 to 5 hits here and 7 to 10 in the next row, both with no full stop at the end of the text.
    rows.push_back({4, 2, [] { int n = R4(2); return Make(n, n, "Hit the Duck " + S(n) + " times in a row"); }});
    rows.push_back({4, 3, [] { int n = R4(7); return Make(n, n, "Hit the Duck " + S(n) + " times in a row"); }});
    // Bouncing Balls.
    rows.push_back({5, 0, Kids("Hit ", " Ball in ", " Balls in ")});
    rows.push_back({5, 1, [] { int n = R8(3); return Make(n, n + n / 2, "Hit " + S(n) + " Balls in " + S(n + n / 2) + " shots."); }});
    rows.push_back({5, 2, [] { int n = R8(3); return Make(n, n, "Hit " + S(n) + " Balls in " + S(n) + " shots."); }});
    rows.push_back({5, 3, [] {
        const int v = Random() & 1;
        const int n = R8(3);
        if (v)
            return WithVariant(Make(n, n / 2 + 1, "Hit " + S(n) + " Balls in " + S(n / 2 + 1) + " shots."), 1);
        return WithVariant(Make(n, n, "Hit the same color Ball " + S(n) + " times in a row."), 0);
    }});
    // The Great Race: one race has no draw for its count.
    rows.push_back({6, 0, [] { int s = R8(10); return Make(1, s, "Win a Race with " + S(s) + " shots."); }});
    rows.push_back({6, 1, [] { int s = R4(10); return Make(1, s, "Win a Race with " + S(s) + " shots."); }});
    // The per-race figure is drawn once and multiplied: 3 races with a draw of 12 give 3 + 36 = 39
    // shots, which is 13 a race. The count has to be drawn first because the shots depend on it.
    rows.push_back({6, 2, [] { int n = R2(2); int s = n + n * R4(10); return Make(n, s, "Win " + S(n) + " Races with " + S(s) + " shots."); }});
    rows.push_back({6, 3, [] { int n = R2(4); int s = n + n * R2(8); return Make(n, s, "Win " + S(n) + " Races with " + S(s) + " shots."); }});
    // Rocket To The Stars.
    rows.push_back({7, 0, [] { int s = R8(10); return Make(1, s, "Pop the Rocket in " + S(s) + " shots."); }});
    rows.push_back({7, 1, [] { int s = R8(8); return Make(1, s, "Pop the Rocket in " + S(s) + " shots."); }});
    rows.push_back({7, 2, [] { int n = R2(2); int s = n + n * R8(8); return Make(n, s, "Pop the Rocket " + S(n) + " times in " + S(s) + " shots."); }});
    rows.push_back({7, 3, [] { int n = R2(4); int s = n + n * R4(8); return Make(n, s, "Pop the Rocket " + S(n) + " times in " + S(s) + " shots."); }});
    // Red Light Green Light.
    rows.push_back({8, 0, Kids("Hit ", " Light in ", " Lights in ")});
    rows.push_back({8, 1, [] { int n = R8(3); return Make(n, n + n / 2, "Hit " + S(n) + " Lights in " + S(n + n / 2) + " shots."); }});
    rows.push_back({8, 2, [] { int n = R8(3); return Make(n, n, "Hit " + S(n) + " Lights in a row."); }});
    rows.push_back({8, 3, [] { int n = R8(3); return Make(n, n, "Hit the same color Light " + S(n) + " times in a row."); }});
    // Clowning Around.
    rows.push_back({9, 0, Kids("Hit ", " Clown in ", " Clowns in ")});
    rows.push_back({9, 1, [] {
        // One hit gives 1 + 0 + 1 = 2 shots and five give 5 + 2 + 1 = 8, so only the clown needs a
        // singular form, never the shots.
        int n = OneToSix();
        int s = n + n / 2 + 1;
        return Make(n, s, "Hit " + S(n) + (n == 1 ? " Clown in " : " Clowns in ") + S(s) + " shots.");
    }});
    rows.push_back({9, 2, [] {
        // Here the shots equal the hits, so a count of one makes both words singular: "Hit 1 Clown
        // in 1 shot."
        int n = OneToSix();
        return Make(n, n, "Hit " + S(n) + (n == 1 ? " Clown in " : " Clowns in ") + S(n) + (n == 1 ? " shot." : " shots."));
    }});
    // Two independent draws, hits first: 3 to 6 hits in 2 or 3 shots.
    rows.push_back({9, 3, [] { int n = R4(3); int s = R2(2); return Make(n, s, "Hit " + S(n) + " Clowns in " + S(s) + " shots."); }});
    return rows;
}

}  // namespace

TEST(Goals, EveryGameAndSkillEntryDrawsItsHitsShotsAndTextFromTheGeneratorInOrder)
{
    for (const Row& row : Rows()) {
        for (unsigned nSeed = 0; nSeed < 300; ++nSeed) {
            SeedRandom(nSeed);
            const Goal expected = row.replay();
            // The value that follows the replay's last draw. DrawGoal must leave the generator at
            // the same place, so one draw too many or too few shows up in the last check even when
            // the goal itself matches.
            const int nAfter = Random();
            SeedRandom(nSeed);
            const Goal goal = DrawGoal(row.nGame, row.nSkill);
            ASSERT_EQ(goal.strText, expected.strText) << row.nGame << "/" << row.nSkill << " seed " << nSeed;
            ASSERT_EQ(goal.nGoal, expected.nGoal) << row.nGame << "/" << row.nSkill;
            ASSERT_EQ(goal.nAmmo, expected.nAmmo) << row.nGame << "/" << row.nSkill;
            ASSERT_EQ(goal.bVariantDrawn, expected.bVariantDrawn) << row.nGame << "/" << row.nSkill;
            // The variant's value is compared only where one was drawn; elsewhere the flag alone
            // counts.
            if (expected.bVariantDrawn) {
                ASSERT_EQ(goal.bVariant, expected.bVariant);
            }
            ASSERT_EQ(Random(), nAfter) << "wrong number of draws for " << row.nGame << "/" << row.nSkill;
        }
    }
}

TEST(Goals, ASkillEntryOutsideZeroToThreeGetsTheKidsPopGunAlleyGoal)
{
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
        // One value below the valid range, the first one above it and one further out. Both calls
        // start from the same seed, so equal goals mean the same draws were used.
        for (int nSkill : {-1, 4, 7}) {
            SeedRandom(42);
            const Goal kids = DrawGoal(nGame, 0);
            SeedRandom(42);
            const Goal other = DrawGoal(nGame, nSkill);
            EXPECT_EQ(other.strText, kids.strText) << nGame << "/" << nSkill;
            EXPECT_EQ(other.nAmmo, kids.nAmmo);
        }
    }
}

TEST(Goals, OneTargetUsesTheSingularPieceAndTheDuckRowGoalsHaveNoFullStop)
{
    struct Case {
        int nGame;
        int nSkill;
        std::string strPiece;
    };
    const std::vector<Case> singulars{
        {2, 0, " Balloon in "}, {3, 0, " Flag in "}, {4, 0, " time in "}, {5, 0, " Ball in "},
        {8, 0, " Light in "},  {9, 0, " Clown in "}, {9, 1, " Clown in "}, {9, 2, " Clown in 1 shot."},
    };
    for (const Case& c : singulars) {
        // Seeds are tried until one gives a single target. Those before it check that the singular
        // piece is absent from plural texts, which works because " Clowns in " does not contain "
        // Clown in ".
        bool bSeen = false;
        for (unsigned nSeed = 0; nSeed < 200 && !bSeen; ++nSeed) {
            SeedRandom(nSeed);
            const Goal goal = DrawGoal(c.nGame, c.nSkill);
            if (goal.nGoal == 1) {
                bSeen = true;
                EXPECT_NE(goal.strText.find(c.strPiece), std::string::npos) << goal.strText;
            } else {
                EXPECT_EQ(goal.strText.find(c.strPiece), std::string::npos) << goal.strText;
            }
        }
        // Without this, a game that never drew a single target would pass on the plural checks
        // alone.
        EXPECT_TRUE(bSeen) << c.nGame << "/" << c.nSkill;
    }
    SeedRandom(3);
    EXPECT_EQ(DrawGoal(9, 2).strText.back(), '.');
    for (int nSkill : {2, 3}) {
        // The generator is not seeded again here, as the ending must hold for any count. The 9
        // below is the length of " in a row".
        const Goal goal = DrawGoal(BOOTH_DUCK, nSkill);
        EXPECT_EQ(goal.strText.substr(goal.strText.size() - 9), " in a row") << goal.strText;
    }
}

TEST(Goals, TheTrickShotVariantGamesDrawBothVariantsAndNoOtherGameDrawsOne)
{
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
        std::set<int> variants;
        for (unsigned nSeed = 0; nSeed < 64; ++nSeed) {
            SeedRandom(nSeed);
            const Goal goal = DrawGoal(nGame, 3);
            if (goal.bVariantDrawn)
                variants.insert(goal.bVariant);
            // These draws carry on from wherever the skill 3 goal left the generator, so that goal
            // has to come first to be the one the seed determines.
            for (int nSkill : {0, 1, 2})
                EXPECT_FALSE(DrawGoal(nGame, nSkill).bVariantDrawn);
        }
        const bool bHasVariant = nGame == BOOTH_BALLOONS || nGame == BOOTH_BALLS;
        // Comparing whole sets checks both directions: the two variant games must show 0 and 1 and
        // nothing else, and the other games must leave the set empty.
        const std::set<int> expected = bHasVariant ? std::set<int>{0, 1} : std::set<int>{};
        EXPECT_EQ(variants, expected) << nGame;
    }
}

TEST(Goals, AnIdThatIsNotAGameGivesAnEmptyGoalAndDrawsNothing)
{
    for (int nGame : {0, 1, 10, -3}) {
        SeedRandom(9);
        // The first value after seeding. Seeing it again after DrawGoal shows that the call took
        // nothing from the generator.
        const int nFirst = Random();
        SeedRandom(9);
        const Goal goal = DrawGoal(nGame, 1);
        EXPECT_EQ(goal.nGoal, 0);
        EXPECT_EQ(goal.nAmmo, 0);
        EXPECT_TRUE(goal.strText.empty());
        EXPECT_EQ(Random(), nFirst);
    }
}

TEST(Goals, TheTextsComeFromTheTranslationWithTheHitsAsItsPluralNumber)
{
    // A translation that shows which text was asked for and where the two numbers go.
    class MarkingTranslator : public QTranslator {
    public:
        QString translate(const char* pszContext, const char* pszSource, const char*, int n) const override
        {
            // A null string tells Qt that this translator has no text for the request, so other
            // contexts keep their source text.
            if (QByteArray(pszContext) != "Goals")
                return QString();
            // The source with its markers disarmed, then the two numbers where the game puts them.
            const QString strSource = QString::fromUtf8(pszSource).replace(u'%', u'#');
            // Qt fills %n in whatever the translator returns, so the source's own markers are
            // turned into # to stay visible. The text for 7 hits leaves here as "[Hit the Duck #n
            // time(s) in #1 shots.] hits %n of 7, shots %1". The shots part is added only when the
            // source has a place for it.
            return u'[' + strSource + QStringLiteral("] hits %n of ") + QString::number(n) +
                   (QByteArray(pszSource).contains("%1") ? QStringLiteral(", shots %1") : QString());
        }
        // The base class reports itself empty while no translation file is loaded; this one builds
        // its texts in code and has to say otherwise.
        bool isEmpty() const override { return false; }
    };
    MarkingTranslator marking;
    // Needs a live QCoreApplication. The translator is a local object that Qt refers to by
    // pointer, so it must stay alive while installed.
    QCoreApplication::installTranslator(&marking);
    SeedRandom(5);
    const Goal goal = DrawGoal(4, 1);
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(goal.strText, "[Hit the Duck #n time(s) in #1 shots.] hits " + S(goal.nGoal) + " of " +
                                S(goal.nGoal) + ", shots " + S(goal.nAmmo));
    // The same seed gives the same numbers, so the first goal's hits and shots can be reused to
    // build the English text.
    SeedRandom(5);
    EXPECT_EQ(DrawGoal(4, 1).strText, "Hit the Duck " + S(goal.nGoal) + " times in " + S(goal.nAmmo) + " shots.")
        << "the English texts again once the translation is gone";
}
