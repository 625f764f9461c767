// What the game remembers: each value round-trips through a settings file of the test's own, and a
// missing, broken, unreadable or unwritable file gives the defaults and no half-read player.
#include "app/GameApp.h"
#include "app/GameSettings.h"
#include "app/MenuCommands.h"
#include "platform/BitmapIds.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "booths/BoothTypes.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"
#include "dialogs/SettingsDlg.h"
#include "ShellFixture.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Four players as the document makes them, in a world of their own.
struct Players {
    // Declared first, so it stands before the constructor below creates any player and is
    // destroyed after the list.
    TestWorld world;
    // The marker order fixes the indexes used by the tests: players[0] is green, players[1] red,
    // players[2] blue and players[3] yellow.
    Players()
    {
        for (unsigned nMarker : {kBitmapMarkerGreen, kBitmapMarkerRed, kBitmapMarkerBlue, kBitmapMarkerYellow}) {
            auto* p = new CPlayer(nMarker);
            // This struct deletes no player itself. The vector is a second set of pointers, kept
            // for lookup by index beside the list that the settings code takes.
            m_p.push_back(p);
            list.Add(p);
        }
    }
    // There is no range check, so i must be 0 to 3.
    CPlayer& operator[](int i) { return *m_p[static_cast<std::size_t>(i)]; }
    CPlayerList list;
    std::vector<CPlayer*> m_p;
};

// Skill level and ammunition are compared with a newly made player, so a changed constructor
// default needs no change here. The empty name, the two skill switches at 1 and every game in play
// are fixed expectations.
void ExpectDefaults(CPlayer& p)
{
    const CPlayer fresh(kBitmapMarkerGreen);
    EXPECT_EQ(p.GetName(), "");
    EXPECT_EQ(p.GetSkillLevel(), fresh.GetSkillLevel());
    EXPECT_EQ(p.GetAmmunition(), fresh.GetAmmunition());
    EXPECT_EQ(p.GetIncreaseSkill(), 1);
    EXPECT_EQ(p.GetDecreaseSkill(), 1);
    for (int g = kFirstGame; g <= kLastGame; ++g)
        EXPECT_TRUE(p.IsGameInPlay(g)) << "game " << g;
}

// Ann on Sharp Shooter with BB's, only Duck Pond and Rocket, without skill changes.
void MakeAnn(CPlayer& p)
{
    // The name, both skill switches and the games differ from what ExpectDefaults demands, so a
    // player loaded by halves fails one of the two checks.
    p.SetName("Ann");
    p.SetSkillLevel(SKILL_SHARP_SHOOTER);
    p.SetAmmunition(AMMO_BBS);
    p.SetIncreaseSkill(0);
    p.SetDecreaseSkill(0);
    // Each game is set either way, because a new player starts with all of them in play.
    for (int g = kFirstGame; g <= kLastGame; ++g)
        p.SetGameInPlay(g, g == BOOTH_DUCK || g == BOOTH_ROCKET);
}

// Mirror of MakeAnn: a value changed in one must be changed in the other.
void ExpectAnn(CPlayer& p)
{
    EXPECT_EQ(p.GetName(), "Ann");
    EXPECT_EQ(p.GetSkillLevel(), SKILL_SHARP_SHOOTER);
    EXPECT_EQ(p.GetAmmunition(), AMMO_BBS);
    EXPECT_EQ(p.GetIncreaseSkill(), 0);
    EXPECT_EQ(p.GetDecreaseSkill(), 0);
    for (int g = kFirstGame; g <= kLastGame; ++g)
        EXPECT_EQ(p.IsGameInPlay(g), g == BOOTH_DUCK || g == BOOTH_ROCKET) << "game " << g;
}

class GameSettingsTest : public ::testing::Test {
protected:
    // Gives the same path at every call, so a second store in a test opens what the first one
    // wrote. Nothing exists there until a test or a store writes it.
    QString File() const { return m_dir.filePath(QStringLiteral("zorbelo.conf")); }
    void WriteFile(const QByteArray& bytes) const
    {
        QFile f(File());
        // Opening with WriteOnly empties an existing file. A failed ASSERT leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // GoogleTest builds a new fixture for each test, so no test sees another's file. The folder
    // and its contents are removed with the fixture.
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(GameSettingsTest, EveryValueComesBackFromTheFile)
{
    {
        // The inner block ends this store's life, which flushes pending changes before the second
        // store opens the same path. It is declared ahead of settings so that it outlives it.
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings settings(store);
        Players players;
        MakeAnn(players[0]);
        // The named players are the first and third on purpose: Cid must return at index 2 and not
        // move up into the gap at index 1.
        players[2].SetName("Cid");
        players[2].SetSkillLevel(SKILL_KIDS_POP_GUN_ALLEY);
        settings.SavePlayers(players.list);
        settings.SaveSound(false);
        settings.SaveSight(false);
        // The length is given because the data holds a zero byte: 2 + 8 + 1 + 1 = 12. Without it
        // the array would end after "geometry", at 10 bytes.
        settings.SaveWindow(QByteArray("\x01\x02geometry\x00\xff", 12), true);
        CBestScores scores;
        // The lower score goes in first, so finding Cid's 1200 ahead of Ann's 900 after loading
        // shows that the order comes from the scores and not from the insertion.
        scores.Insert(BestScore{"Ann", 900, 2, "2026-12-19"});
        scores.Insert(BestScore{"Cid", 1200, 0, "2026-12-20"});
        settings.SaveBestScores(scores);
    }
    QSettings store(File(), QSettings::IniFormat);
    const CGameSettings settings(store);
    Players players;
    settings.LoadPlayers(players.list);
    ExpectAnn(players[0]);
    ExpectDefaults(players[1]);
    EXPECT_EQ(players[2].GetName(), "Cid");
    EXPECT_EQ(players[2].GetSkillLevel(), SKILL_KIDS_POP_GUN_ALLEY);
    ExpectDefaults(players[3]);
    EXPECT_EQ(store.value(QStringLiteral("namedPlayers")).toInt(), 2);
    EXPECT_FALSE(settings.LoadSound());
    EXPECT_FALSE(settings.LoadSight());
    EXPECT_EQ(settings.LoadGeometry(), QByteArray("\x01\x02geometry\x00\xff", 12));
    EXPECT_TRUE(settings.LoadFullScreen());
    const CBestScores scores = settings.LoadBestScores();
    const auto& best = scores.GetEntries();
    // Must be an ASSERT, since the lines below index entries 0 and 1.
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].strName, "Cid");
    EXPECT_EQ(best[0].nScore, 1200);
    EXPECT_EQ(best[0].nSkillLevel, 0);
    EXPECT_EQ(best[0].strDate, "2026-12-20");
    EXPECT_EQ(best[1].strName, "Ann");
}

TEST_F(GameSettingsTest, AMissingFileGivesTheDefaults)
{
    // The fixture's folder is still empty here, and opening a store on a path with no file is no
    // error for QSettings.
    QSettings store(File(), QSettings::IniFormat);
    const CGameSettings settings(store);
    Players players;
    settings.LoadPlayers(players.list);
    for (int i = 0; i < 4; ++i)
        ExpectDefaults(players[i]);
    EXPECT_TRUE(settings.LoadSound());
    EXPECT_TRUE(settings.LoadSight());
    EXPECT_TRUE(settings.LoadGeometry().isEmpty());
    EXPECT_FALSE(settings.LoadFullScreen());
    EXPECT_TRUE(settings.LoadBestScores().IsEmpty());
}

TEST_F(GameSettingsTest, ABrokenFileGivesTheDefaultsAndTheNextWriteReplacesIt)
{
    // Half a good file, then bytes no settings file holds.
    WriteFile(QByteArray("[General]\nsound=false\n[player1]\nname=Ann\n[player1\n\x00\xff\xfe==\n", 52));
    {
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings settings(store);
        Players players;
        settings.LoadPlayers(players.list);
        // The well-formed part of the file names this player Ann, yet even that must not be taken
        // over.
        ExpectDefaults(players[0]);
        EXPECT_TRUE(settings.LoadSound()) << "nothing of a broken file is believed";
        // The load above gave true, so a false read back later can come from this write alone.
        settings.SaveSound(false);
    }
    QSettings store(File(), QSettings::IniFormat);
    EXPECT_EQ(store.status(), QSettings::NoError);
    const CGameSettings settings(store);
    EXPECT_FALSE(settings.LoadSound());
    // The old name is gone, which shows that the file was replaced and not merged with the new
    // value.
    EXPECT_FALSE(store.contains(QStringLiteral("player1/name")));
}

TEST_F(GameSettingsTest, APlayerWithAnyBadOrMissingValueKeepsAllItsDefaultsAndTheOthersLoad)
{
    struct Case {
        const char* pszKey;
        const char* pszValue;  // null: the key is removed
    };
    // Each row spoils one key of an otherwise good player. "Elevenchars" is 11 characters long and
    // must be refused. The literal "A\x01" "b" is split because \x01b would be read as one hex
    // escape.
    const Case cases[] = {
        {"skillLevel", "4"},
        {"skillLevel", "-1"},
        {"skillLevel", "two"},
        {"ammunition", "3"},
        {"increaseSkill", "maybe"},
        {"decreaseSkill", nullptr},
        {"name", "Elevenchars"},
        {"name", "A\x01" "b"},
        {"games/duckPond", "yes"},
        {"games/rocketToTheStars", nullptr},
    };
    for (const Case& c : cases) {
        // The null check matters here: appending a null char pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string(c.pszKey) + " = " + (c.pszValue ? c.pszValue : "(missing)"));
        // Starts each case without a file, so keys from the case before play no part. The result
        // is ignored because there is nothing to remove the first time.
        QFile::remove(File());
        {
            QSettings store(File(), QSettings::IniFormat);
            CGameSettings settings(store);
            Players players;
            MakeAnn(players[0]);
            // The second player is the control: it is saved with the same values, stays unspoiled
            // and must load in full.
            MakeAnn(players[1]);
            settings.SavePlayers(players.list);
            // Keys count players from 1, so player1 is players[0]. The value is spoiled after
            // SavePlayers, which would otherwise write the good one over it.
            const QString key = QStringLiteral("player1/") + QLatin1String(c.pszKey);
            if (c.pszValue != nullptr)
                store.setValue(key, QString::fromLatin1(c.pszValue));
            else
                store.remove(key);
        }
        QSettings store(File(), QSettings::IniFormat);
        const CGameSettings settings(store);
        Players players;
        settings.LoadPlayers(players.list);
        ExpectDefaults(players[0]);
        ExpectAnn(players[1]);
    }
}

TEST_F(GameSettingsTest, APlayerWithNoGameInPlayIsNotBelieved)
{
    {
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings settings(store);
        Players players;
        MakeAnn(players[0]);
        settings.SavePlayers(players.list);
        // These are the two games MakeAnn leaves on. Both values are valid booleans, so it is the
        // combination, no game at all, that must be refused.
        store.setValue(QStringLiteral("player1/games/duckPond"), false);
        store.setValue(QStringLiteral("player1/games/rocketToTheStars"), false);
    }
    QSettings store(File(), QSettings::IniFormat);
    Players players;
    CGameSettings(store).LoadPlayers(players.list);
    ExpectDefaults(players[0]);
}

TEST_F(GameSettingsTest, UnreadableBestScoreEntriesAreSkippedAndTheRestKeepTheirOrder)
{
    {
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings settings(store);
        // P0 to P4 get 500, 400, 300, 200 and 100, so their stored order is known before entries
        // are spoiled.
        CBestScores scores;
        for (int i = 0; i < 5; ++i)
            scores.Insert(BestScore{"P" + std::to_string(i), 500 - i * 100, 1, "2026-12-20"});
        settings.SaveBestScores(scores);
        // Entries count from 1: number 2 is P1, number 4 is P3 and number 5 is P4. With those
        // three spoiled, P0 and P2 remain, in that order.
        store.setValue(QStringLiteral("bestScores/2/score"), QStringLiteral("lots"));
        store.setValue(QStringLiteral("bestScores/4/date"), QStringLiteral("yesterday"));
        store.setValue(QStringLiteral("bestScores/5/skillLevel"), 9);
        // Entries 6 to 400 do not exist, so the loader must get past missing entries as well as
        // bad ones.
        store.setValue(QStringLiteral("bestScores/size"), 400);  // more than was ever written
    }
    QSettings store(File(), QSettings::IniFormat);
    const CBestScores scores = CGameSettings(store).LoadBestScores();
    std::vector<std::string> names;
    for (const BestScore& e : scores.GetEntries())
        names.push_back(e.strName);
    EXPECT_EQ(names, (std::vector<std::string>{"P0", "P2"}));
}

TEST_F(GameSettingsTest, AReadOnlyFolderAndFileKeepTheFileAsItWasAndTheGameGoesOn)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the next test covers every user";
    {
        // Written while the folder still allows it; sound=false is the content that must survive
        // the failed saves below.
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings(store).SaveSound(false);
    }
    const QString strNew = m_dir.filePath(QStringLiteral("new/zorbelo.conf"));
    // Has to come before the permissions change, since creating a folder needs write access to its
    // parent.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("new")));
    // The execute bit on a folder lets the test still reach the files inside it.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(File(), QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(m_dir.filePath(QStringLiteral("new")), readOnly));
    // Protecting the file alone is not enough: in a writable folder it could still be replaced by
    // renaming another file over it.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), readOnly));
    // Two kinds of failure: a file that exists but is read-only, and one that cannot be created
    // because its folder is read-only.
    for (const QString& strFile : {File(), strNew}) {
        QSettings store(strFile, QSettings::IniFormat);
        CGameSettings settings(store);
        Players players;
        settings.LoadPlayers(players.list);
        MakeAnn(players[0]);
        settings.SavePlayers(players.list);  // cannot be written: no crash, nothing shown
        settings.SaveSound(true);
        // A failed save must leave the player in memory unchanged.
        ExpectAnn(players[0]);
    }
    EXPECT_FALSE(QFile::exists(strNew));
    // Read as bytes: QSettings would answer from its own memory of what it failed to write.
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("sound=false")) << "the file is as it was";
    EXPECT_FALSE(bytes.contains("Ann"));
    const auto writable = readOnly | QFile::WriteOwner;
    // Write access is given back so that QTemporaryDir can delete what the folders hold.
    QFile::setPermissions(m_dir.path(), writable);
    QFile::setPermissions(m_dir.filePath(QStringLiteral("new")), writable);
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadOrWrittenLeavesTheGameAsItIs)
{
    // Folders where files belong fail for every user, root included (permissions do not).
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("zorbelo.conf")));
    // Confirms that a folder now sits at the very path where the store expects its file.
    ASSERT_TRUE(QFileInfo(File()).isDir());
    {
        QSettings store(File(), QSettings::IniFormat);
        CGameSettings settings(store);
        Players players;
        settings.LoadPlayers(players.list);
        ExpectDefaults(players[0]);
        MakeAnn(players[0]);
        settings.SavePlayers(players.list);
        settings.SaveSound(false);
        ExpectAnn(players[0]);
    }
    // The second obstacle is the reverse: an ordinary empty file standing where the path needs a
    // folder.
    const QString under = m_dir.filePath(QStringLiteral("plain"));
    {
        QFile f(under);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QSettings store(under + QStringLiteral("/zorbelo.conf"), QSettings::IniFormat);
    CGameSettings settings(store);
    settings.SaveSound(false);
    // The game carries on, but the store itself must report the error.
    EXPECT_NE(store.status(), QSettings::NoError);
}

namespace {

// The program itself, started and ended like a run of it, with its settings in the test's folder.
class ProgramSettingsTest : public ::testing::Test {
protected:
    // The identity comes first because a default-constructed QSettings finds its file by the
    // organization and application names. The path is then redirected for the whole process,
    // before any CGameApp exists.
    ProgramSettingsTest()
    {
        CGameApp::SetUpIdentity();
        // QSettings has no getter for a path set with setPath, so the standard configuration
        // folder is noted as the one to restore.
        m_strOldPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    ~ProgramSettingsTest() override
    {
        // The setting is static and would otherwise send later tests to a folder that is about to
        // be deleted.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_strOldPath);
    }
    // Asks Qt for the path, so the tests follow the same rules as a default-constructed QSettings.
    QString File() const { return QSettings().fileName(); }

    QTemporaryDir m_dir;
    QString m_strOldPath;
};

}  // namespace

TEST_F(ProgramSettingsTest, ANamedPlayerTheSoundTheSightAndTheWindowComeBackAtTheNextRun)
{
    // Lives outside the block so that the second run can be compared with the first.
    QSize size;
    {
        CGameApp game;
        ASSERT_TRUE(game.InitInstance(false));
        CMainFrame& frame = *game.GetMainFrame();
        // Guards the redirection: the run must not touch the user's own settings.
        EXPECT_TRUE(File().startsWith(m_dir.path())) << File().toStdString();
        // Queued before the dialog is opened, because the trigger below does not return until the
        // dialog closes. The timer fires inside the dialog's own event loop and finds it as the
        // active modal widget.
        QTimer::singleShot(0, [] {
            auto* pDlg = dynamic_cast<CSettingsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pDlg, nullptr);
            pDlg->NameBox()->setText(QStringLiteral("Ann"));
            pDlg->close();
        });
        frame.FindAction(ID_GAME_SETTINGS)->trigger();  // Game Settings
        frame.FindAction(ID_SOUND)->trigger();  // Sound off
        // The command toggles, so the sight has to be showing for the next trigger to turn it off.
        ASSERT_TRUE(frame.GetView()->IsSightShown());
        frame.FindAction(ID_SHOW_SIGHT)->trigger();  // Show Sight off
        // A size of the player's own, above the least the frame allows.
        size = frame.minimumSize().expandedTo(QSize(640, 480)) + QSize(37, 23);
        frame.resize(size);
        frame.close();
    }
    ASSERT_TRUE(QFile::exists(File()));
    // The first game was destroyed at the end of the block, so this one builds its world anew and
    // can know the values only from the settings.
    CGameApp game;
    ASSERT_TRUE(game.InitInstance(false));
    EXPECT_EQ(g_pPlayerList->GetFirst()->GetName(), "Ann");
    EXPECT_FALSE(g_pSoundBank->IsEnabled());
    EXPECT_FALSE(game.GetMainFrame()->GetSoundAction()->isChecked());
    EXPECT_FALSE(game.GetMainFrame()->GetView()->IsSightShown());
    EXPECT_FALSE(game.GetMainFrame()->GetSightAction()->isChecked());
    EXPECT_EQ(game.GetMainFrame()->size(), size);
}

TEST_F(ProgramSettingsTest, ABrokenSettingsFileStillGivesAWorkingGame)
{
    // QFile::open creates a missing file but not the folders above it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(File()).path()));
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[player1\n\x00\xff=\n[window]\ngeometry=@ByteArray(\x01\x02)\n", 38));
    }
    CGameApp game;
    ASSERT_TRUE(game.InitInstance(false));
    for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext())
        ExpectDefaults(*p);
    EXPECT_TRUE(g_pSoundBank->IsEnabled());
    // A game can be played: Ann named, a ticket bought, her turn started.
    g_pPlayerList->GetFirst()->SetName("Ann");
    // Buying moves the game to ModeReady; the right button then starts the turn and moves it to
    // ModePlaying.
    game.GetMainFrame()->FindAction(ID_BUY_ONE_TICKET)->trigger();
    EXPECT_EQ(g_pGameState->GetMode(), ModeReady);
    game.GetMainFrame()->GetView()->OnRButtonDown();
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
}

TEST(ProgramIdentityTest, TheProgramIsKnownByItsDesktopIdAndTheNamesOfItsSettings)
{
    // Static, so the names can be checked without building a game or a window.
    CGameApp::SetUpIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(CGameApp::kDesktopId));
    EXPECT_EQ(QCoreApplication::organizationName(), "Zorbelo");
    EXPECT_EQ(QCoreApplication::applicationName(), "Zorbelo");
    // Checked only for being set, so a new version number does not break the test.
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}
