// The Game Settings dialog driven like a player would: clicks, typing, tab switches and closing.
#include "dialogs/PictureButton.h"
#include "dialogs/SettingsDlg.h"
#include "graphics/Sprite.h"
#include "play/PlayWorld.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Clicks a check box or radio button on its indicator, where a player aims.
void ClickIndicator(QAbstractButton* pButton)
{
    QStyleOptionButton option;
    option.initFrom(pButton);
    // The cast gives null for a check box, which then selects the check box indicator. The style
    // keeps a separate rectangle for each kind.
    const bool bRadio = qobject_cast<QRadioButton*>(pButton) != nullptr;
    // The style works out the indicator's place from the button's current size and state, so the
    // click hits it under whichever style the tests run.
    const QRect indicator = pButton->style()->subElementRect(
        bRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, pButton);
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// Switches players with a real mouse click, so the dialog's own handling of a tab change runs.
// Tabs count from 0: tab 1 is player 2.
void ClickTab(CSettingsDlg& dlg, int nTab)
{
    QTabBar* pTabs = dlg.TabBar();
    QTest::mouseClick(pTabs, Qt::LeftButton, Qt::NoModifier, pTabs->tabRect(nTab).center());
}

// Holds the players that the dialog reads and writes. The first two keep their default settings
// apart from the name, while the third differs in level, ammunition and games, so that a mix-up
// between tabs shows.
class SettingsDlgTest : public ::testing::Test {
protected:
    SettingsDlgTest()
    {
        m_world.Player(0).SetName("Ann");
        m_world.Player(1).SetName("Bob");
        m_world.Player(2).SetName("Cy");
        m_world.Player(2).SetSkillLevel(SKILL_TRICK_SHOT_ARTIST);
        m_world.Player(2).SetAmmunition(AMMO_BUCKSHOT);
        // Leaves player 3 a single game, which the dialog shows as box 5.
        m_world.OnlyGame(2, 9);
    }

    // Opens the dialog as the Game Settings command does: filled from the first player.
    std::unique_ptr<CSettingsDlg> Open()
    {
        // The caller owns the dialog, and closing it doesn't destroy it, so tests can still ask
        // for its result and visibility afterwards.
        auto pDlg = std::make_unique<CSettingsDlg>();
        CSettingsDlg::FillFromPlayer(*pDlg, m_world.Player(0));
        pDlg->show();
        return pDlg;
    }

    // Returns the live player, not a copy, so a check sees what the dialog has stored so far.
    CPlayer& Player(int i) { return m_world.Player(i); }

    PlayWorld m_world;
};

TEST_F(SettingsDlgTest, OpensOnTheFirstPlayerShowingItsValues)
{
    // Set before Open(), because the controls take their values from the player at that moment.
    Player(0).SetSkillLevel(SKILL_SHARP_SHOOTER);
    Player(0).SetAmmunition(AMMO_BBS);
    Player(0).SetGreatRace(0);
    const auto pDlg = Open();
    EXPECT_EQ(pDlg->TabBar()->currentIndex(), 0);
    EXPECT_EQ(pDlg->TabBar()->count(), 4);
    EXPECT_EQ(pDlg->NameBox()->text(), "Ann");
    // The name opens selected, so the first key typed replaces it.
    EXPECT_EQ(pDlg->NameBox()->selectedText(), "Ann");
    EXPECT_TRUE(pDlg->SkillButton(SKILL_SHARP_SHOOTER)->isChecked());
    EXPECT_TRUE(pDlg->AmmunitionButton(AMMO_BBS)->isChecked());
    EXPECT_FALSE(pDlg->AmmunitionButton(AMMO_CORKS)->isChecked());
    for (int i = 0; i < kGameCount; ++i)
        EXPECT_EQ(pDlg->GameBox(i)->isChecked(), i != 2) << pDlg->GameBox(i)->text().toStdString();
    EXPECT_TRUE(pDlg->IncreaseSkillBox()->isChecked());
    EXPECT_TRUE(pDlg->DecreaseSkillBox()->isChecked());
}

TEST_F(SettingsDlgTest, TabStopsOnEachRadioGroupsSelectionAndTheArrowKeysChooseTheLevel)
{
    const auto pDlg = Open();
    pDlg->activateWindow();
    // Keyboard focus is given only to a widget in the active window, so the focus checks have to
    // wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pDlg.get()));
    ASSERT_EQ(QApplication::focusWidget(), pDlg->NameBox());

    // Each radio group appears once, with its checked button: Tab enters a group at its selection
    // and leaves it with the next press.
    const QWidget* expected[] = {pDlg->IncreaseSkillBox(), pDlg->DecreaseSkillBox(),
                                 pDlg->SkillButton(SKILL_RANGE_ROOKIE),
                                 pDlg->AmmunitionButton(AMMO_CORKS), pDlg->GameBox(0)};
    for (const QWidget* pNext : expected) {
        // The key goes to whichever widget has the focus, so each step starts from where the last
        // one really ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), pNext)
            << pNext->property("text").toString().toStdString();
    }

    // Up from Range Rookie selects Kids Pop Gun Alley, which must switch the skill boxes off.
    pDlg->SkillButton(SKILL_RANGE_ROOKIE)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pDlg->SkillButton(SKILL_RANGE_ROOKIE), Qt::Key_Up);
    EXPECT_TRUE(pDlg->SkillButton(SKILL_KIDS_POP_GUN_ALLEY)->isChecked());
    EXPECT_FALSE(pDlg->IncreaseSkillBox()->isEnabled());
    // Sent to the focused widget because the arrow key moved the focus to Kids Pop Gun Alley along
    // with the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(pDlg->SkillButton(SKILL_RANGE_ROOKIE)->isChecked());
    // Going back to Range Rookie marks the box again, as the player's own flag was still set.
    EXPECT_TRUE(pDlg->IncreaseSkillBox()->isChecked());
}

TEST_F(SettingsDlgTest, TheLastMarkedGameCannotBeClearedButWithTwoMarkedEitherCan)
{
    const auto pDlg = Open();
    // Clear all but the last two; then the first of those two, then try the last one.
    for (int i = 0; i < 6; ++i)
        ClickIndicator(pDlg->GameBox(i));
    // Boxes 6 and 7 are still marked here, so clearing 6 is allowed and leaves 7 as the last one.
    ClickIndicator(pDlg->GameBox(6));
    EXPECT_FALSE(pDlg->GameBox(6)->isChecked());
    ClickIndicator(pDlg->GameBox(7));
    EXPECT_TRUE(pDlg->GameBox(7)->isChecked()) << "the only game in play was cleared";

    // The space bar toggles a box as a click does and meets the same rule.
    QTest::keyClick(pDlg->GameBox(7), Qt::Key_Space);
    EXPECT_TRUE(pDlg->GameBox(7)->isChecked());

    // Marking a second game lifts the restriction on box 7. The rule depends on how many games are
    // marked, not on which box came last.
    ClickIndicator(pDlg->GameBox(3));
    ClickIndicator(pDlg->GameBox(7));
    EXPECT_FALSE(pDlg->GameBox(7)->isChecked());
    EXPECT_TRUE(pDlg->GameBox(3)->isChecked());

    pDlg->accept();
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
        EXPECT_EQ(Player(0).IsGameInPlay(nGame), nGame == BOOTH_LIGHT) << nGame;
}

TEST_F(SettingsDlgTest, KidsPopGunAlleyClearsAndDisablesTheSkillBoxesAndAnotherLevelRestoresThemFromThePlayer)
{
    // The two flags are made to differ, so the restore below shows that each box gets back its own
    // flag and not a common value.
    Player(0).SetDecreaseSkill(0);
    const auto pDlg = Open();
    QCheckBox* pIncrease = pDlg->IncreaseSkillBox();
    QCheckBox* pDecrease = pDlg->DecreaseSkillBox();
    ASSERT_TRUE(pIncrease->isChecked());
    ASSERT_FALSE(pDecrease->isChecked());

    ClickIndicator(pDlg->SkillButton(SKILL_KIDS_POP_GUN_ALLEY));
    EXPECT_FALSE(pIncrease->isChecked());
    EXPECT_FALSE(pDecrease->isChecked());
    EXPECT_FALSE(pIncrease->isEnabled());
    EXPECT_FALSE(pDecrease->isEnabled());
    // The boxes are cleared by the program here, not by a click on them. Only a click may write a
    // flag, or the choice to restore would be lost.
    EXPECT_EQ(Player(0).GetIncreaseSkill(), 1) << "the player's flag must survive the cleared box";

    ClickIndicator(pDlg->SkillButton(SKILL_SHARP_SHOOTER));
    EXPECT_TRUE(pIncrease->isEnabled());
    EXPECT_TRUE(pDecrease->isEnabled());
    EXPECT_TRUE(pIncrease->isChecked());
    EXPECT_FALSE(pDecrease->isChecked());

    // A player already at Kids Pop Gun Alley opens with the boxes cleared and disabled.
    ClickIndicator(pDlg->SkillButton(SKILL_KIDS_POP_GUN_ALLEY));
    // Leaving the tab and returning fills the controls from the player again, which takes the same
    // path as opening at this level.
    ClickTab(*pDlg, 1);
    ClickTab(*pDlg, 0);
    EXPECT_TRUE(pDlg->SkillButton(SKILL_KIDS_POP_GUN_ALLEY)->isChecked());
    EXPECT_FALSE(pIncrease->isEnabled());
    EXPECT_FALSE(pIncrease->isChecked());
    // The level change and two tab switches ran while both boxes were clear, and still neither
    // flag was overwritten.
    EXPECT_EQ(Player(0).GetIncreaseSkill(), 1);
    EXPECT_EQ(Player(0).GetDecreaseSkill(), 0);
}

TEST_F(SettingsDlgTest, SwitchingFromPlayerOneToThreeAndBackKeepsPlayerOnesEdits)
{
    const auto pDlg = Open();
    pDlg->NameBox()->selectAll();
    QTest::keyClicks(pDlg->NameBox(), "Zed");
    ClickIndicator(pDlg->SkillButton(SKILL_TRICK_SHOT_ARTIST));
    ClickIndicator(pDlg->AmmunitionButton(AMMO_BBS));
    ClickIndicator(pDlg->GameBox(0));

    ClickTab(*pDlg, 2);
    // Stops the test if the switch failed, since the checks below would then compare the controls
    // with the wrong player.
    ASSERT_EQ(pDlg->m_nPlayer, 2);
    // Player 1 holds the edits already, and the controls show player 3.
    EXPECT_EQ(Player(0).GetName(), "Zed");
    // Leaving a tab stores its controls before the next player is loaded. In the opposite order
    // player 1 would receive player 3's values.
    EXPECT_EQ(Player(0).GetSkillLevel(), SKILL_TRICK_SHOT_ARTIST);
    EXPECT_EQ(Player(0).GetAmmunition(), AMMO_BBS);
    EXPECT_FALSE(Player(0).GetDuckPond());
    EXPECT_EQ(pDlg->NameBox()->text(), "Cy");
    EXPECT_TRUE(pDlg->SkillButton(SKILL_TRICK_SHOT_ARTIST)->isChecked());
    // Players 1 and 3 are at the same level by now, so it is the ammunition and the single marked
    // game that tell them apart.
    EXPECT_TRUE(pDlg->AmmunitionButton(AMMO_BUCKSHOT)->isChecked());
    for (int i = 0; i < kGameCount; ++i)
        EXPECT_EQ(pDlg->GameBox(i)->isChecked(), i == 5) << i;  // Clowning Around only

    ClickTab(*pDlg, 0);
    EXPECT_EQ(pDlg->NameBox()->text(), "Zed");
    EXPECT_EQ(pDlg->NameBox()->selectedText(), "Zed");
    EXPECT_TRUE(pDlg->SkillButton(SKILL_TRICK_SHOT_ARTIST)->isChecked());
    EXPECT_TRUE(pDlg->AmmunitionButton(AMMO_BBS)->isChecked());
    EXPECT_FALSE(pDlg->GameBox(0)->isChecked());
    EXPECT_TRUE(pDlg->GameBox(1)->isChecked());

    // Player 3 came through the visit untouched.
    EXPECT_EQ(Player(2).GetName(), "Cy");
    // Returning to tab 0 stored player 3's controls as well. They were filled from that player, so
    // the values come back as they were.
    EXPECT_EQ(Player(2).GetAmmunition(), AMMO_BUCKSHOT);
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
        EXPECT_EQ(Player(2).IsGameInPlay(nGame), nGame == BOOTH_CLOWNS) << nGame;
}

TEST_F(SettingsDlgTest, TheIncreaseSkillClickReachesThePlayerAtOnceAndEscDoesNotUndoIt)
{
    const auto pDlg = Open();
    // The box opens marked, so this click clears it and the flag must be 0 while the dialog is
    // still open.
    ClickIndicator(pDlg->IncreaseSkillBox());
    EXPECT_EQ(Player(0).GetIncreaseSkill(), 0);
    QTest::keyClick(pDlg->NameBox(), Qt::Key_Escape);
    EXPECT_FALSE(pDlg->isVisible());
    // The dialog reports a rejection, yet the flag stays 0: the click wrote straight into the
    // player and no earlier value is put back.
    EXPECT_EQ(pDlg->result(), QDialog::Rejected);
    EXPECT_EQ(Player(0).GetIncreaseSkill(), 0);
    EXPECT_EQ(Player(0).GetDecreaseSkill(), 1);
}

TEST_F(SettingsDlgTest, TheSkillChangeFlagsAreStoredOnlyAtTheirClick)
{
    // Player 2 clears "Decrease" on its box; switching away and closing must not write the
    // boxes' state into the players at any other moment (Kids Pop Gun Alley clears them).
    const auto pDlg = Open();
    ClickTab(*pDlg, 1);
    ClickIndicator(pDlg->DecreaseSkillBox());
    EXPECT_EQ(Player(1).GetDecreaseSkill(), 0);
    // Clears both boxes on screen. If the boxes were stored at the tab switch or on closing, the
    // increase flag checked below would become 0.
    ClickIndicator(pDlg->SkillButton(SKILL_KIDS_POP_GUN_ALLEY));
    ClickTab(*pDlg, 0);
    pDlg->accept();
    EXPECT_EQ(Player(1).GetIncreaseSkill(), 1);
    EXPECT_EQ(Player(1).GetDecreaseSkill(), 0);
    // The level, unlike the two flags, is stored when the tab is left.
    EXPECT_EQ(Player(1).GetSkillLevel(), SKILL_KIDS_POP_GUN_ALLEY);
    EXPECT_EQ(Player(0).GetIncreaseSkill(), 1);
    EXPECT_EQ(Player(0).GetDecreaseSkill(), 1);
}

TEST_F(SettingsDlgTest, ANameTypedOnPlayerTwosTabIsStoredIntoPlayerTwoHoweverTheDialogCloses)
{
    struct Case {
        const char* pszHow;
        std::function<void(CSettingsDlg&)> close;
        QDialog::DialogCode result;
    };
    const Case cases[] = {
        {"picture button",
         [](CSettingsDlg& dlg) { QTest::mouseClick(dlg.OkButton(), Qt::LeftButton); },
         QDialog::Accepted},
        {"Enter", [](CSettingsDlg& dlg) { QTest::keyClick(dlg.NameBox(), Qt::Key_Return); },
         QDialog::Accepted},
        {"Esc", [](CSettingsDlg& dlg) { QTest::keyClick(dlg.NameBox(), Qt::Key_Escape); },
         QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszHow);
        // The cases share one world, and the previous one left "Dee" here.
        Player(1).SetName("Bob");
        const auto pDlg = Open();
        ClickTab(*pDlg, 1);
        // Typing replaces the name only while it is selected; otherwise the new letters would be
        // added to "Bob" and the stored name would differ.
        ASSERT_EQ(pDlg->NameBox()->selectedText(), "Bob");
        QTest::keyClicks(pDlg->NameBox(), "Dee");  // replaces the selected name
        ClickIndicator(pDlg->AmmunitionButton(AMMO_BBS));
        c.close(*pDlg);
        EXPECT_FALSE(pDlg->isVisible());
        EXPECT_EQ(pDlg->result(), c.result);
        // Holds for Esc too: leaving the dialog stores the visible player's controls whether the
        // result is Accepted or Rejected.
        EXPECT_EQ(Player(1).GetName(), "Dee");
        EXPECT_EQ(Player(1).GetAmmunition(), AMMO_BBS);
        // Only the visible tab is written on closing. Player 1 was stored at the switch, with
        // unchanged values.
        EXPECT_EQ(Player(0).GetName(), "Ann");
        EXPECT_EQ(Player(0).GetAmmunition(), AMMO_CORKS);
    }
}

TEST_F(SettingsDlgTest, ANameOfMoreThanTenCharactersCannotBeTyped)
{
    const auto pDlg = Open();
    pDlg->NameBox()->clear();
    QTest::keyClicks(pDlg->NameBox(), "Maximiliana Jones");
    // Of the 17 characters typed, the first ten stay and the rest are ignored, including the final
    // "a" of the first name.
    EXPECT_EQ(pDlg->NameBox()->text(), "Maximilian");
    pDlg->accept();
    EXPECT_EQ(Player(0).GetName(), "Maximilian");
}

TEST_F(SettingsDlgTest, NamesKeepWhatAPersonSeesUpToTenAndLoseEveryControlCharacter)
{
    // Four emoji held together by three zero-width joiners, seen as one character. In a QString it
    // takes 4 * 2 + 3 = 11 units, so a limit counted in units would cut into the very first one.
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    auto Times = [](const std::string& str, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += str;
        return out;
    };
    struct Case {
        const char* pszWhat;
        std::string strInput;
        std::string strStored;
    };
    // Three rules are at work. The limit counts characters as seen, so nine letters and one emoji
    // fill the name and the x is dropped. Control characters and line separators vanish without
    // using up a place, and of an escape sequence only the escape itself goes, leaving "[1m".
    // Everything else stays literally, including the direction mark, % signs and tags; "Tom &
    // Jerry" loses its y only because it has eleven characters.
    const Case cases[] = {
        {"emoji, one too many", Times("\U0001F3AF", 11), Times("\U0001F3AF", 10)},
        {"joined emoji", Times(family, 11), Times(family, 10)},
        {"emoji after nine letters", "Abcdefghi\U0001F986x", "Abcdefghi\U0001F986"},
        {"skin tone", "\U0001F44D\U0001F3FDok", "\U0001F44D\U0001F3FDok"},
        {"combining marks", Times("e\u0301\u0301", 12), Times("e\u0301\u0301", 10)},
        {"right-to-left override", "\u202eAnn", "\u202eAnn"},
        {"pasted newline", "Ann\nLee", "AnnLee"},
        {"Windows line end", "Ann\r\n", "Ann"},
        {"tab", "A\tB", "AB"},
        {"bell, escape and delete", "\aA\x1b[1mB\x7f", "A[1mB"},
        {"C1 control and separators", "A\u0085B\u2028C\u2029D", "ABCD"},
        {"ampersand", "Tom & Jerry", "Tom & Jerr"},
        {"format argument", "%1%2", "%1%2"},
        {"markup", "<b>Bo</b>", "<b>Bo</b>"},
    };
    for (const Case& c : cases) {
        // Pasting inserts the whole text at once, while typing adds one character at a time, so
        // the limit and the cleaning must hold on both paths.
        for (const bool bPaste : {false, true}) {
            SCOPED_TRACE(std::string(c.pszWhat) + (bPaste ? ", pasted" : ", typed"));
            const auto pDlg = Open();
            QLineEdit* pBox = pDlg->NameBox();
            // The box opens with the name stored by the previous round, which would otherwise take
            // up part of the ten.
            pBox->clear();
            const QString input = QString::fromStdString(c.strInput);
            if (bPaste) {
                QApplication::clipboard()->setText(input);
                QTest::keyClick(pBox, Qt::Key_V, Qt::ControlModifier);
            } else {
                // Typed as a keyboard or input method sends it: one key event per character seen.
                QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, input);
                // toNextBoundary() returns -1 past the end, which stops the loop. A carriage
                // return with its line feed is one cluster, so "Ann" with a Windows line end takes
                // four events.
                for (qsizetype nFrom = 0, nTo = clusters.toNextBoundary(); nTo != -1;
                     nFrom = nTo, nTo = clusters.toNextBoundary()) {
                    // The text travels in the event itself, so characters without a key of their
                    // own can be sent.
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, input.mid(nFrom, nTo - nFrom));
                    QApplication::sendEvent(pBox, &press);
                }
            }
            EXPECT_EQ(pBox->text().toStdString(), c.strStored);
            pDlg->accept();
            EXPECT_EQ(Player(0).GetName(), c.strStored);
        }
    }
    // A name that reached the player some other way is shown cleaned.
    Player(0).SetName("Ann\nLee\t" + Times("\U0001F3AF", 12));
    const auto pDlg = Open();
    // Cleaning comes before counting: without newline and tab, "AnnLee" uses six places and leaves
    // four for emoji. Counted the other way round, the two removed characters would take places
    // and only two emoji would fit.
    EXPECT_EQ(pDlg->NameBox()->text().toStdString(), "AnnLee" + Times("\U0001F3AF", 4));
}

TEST_F(SettingsDlgTest, AnEmptiedNameIsStoredSoThePlayerSitsOut)
{
    const auto pDlg = Open();
    pDlg->NameBox()->selectAll();
    QTest::keyClick(pDlg->NameBox(), Qt::Key_Delete);
    pDlg->accept();
    EXPECT_EQ(Player(0).GetName(), "");
}

TEST_F(SettingsDlgTest, TheControlsNeitherOverlapNorCutTheirTextsAndTheButtonSitsTopRight)
{
    const auto pDlg = Open();
    EXPECT_TRUE(pDlg->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(pDlg->isModal());

    const QRect button = pDlg->OkButton()->geometry();
    // The left edge at width - 49 and a width of 41 leave a gap of 8 pixels to the dialog's right
    // edge.
    EXPECT_EQ(button, QRect(pDlg->width() - 49, 5, 41, 39));

    std::vector<QWidget*> controls{pDlg->NameBox(), pDlg->IncreaseSkillBox(),
                                   pDlg->DecreaseSkillBox(), pDlg->OkButton()};
    for (int i = 0; i < 4; ++i)
        controls.push_back(pDlg->SkillButton(i));
    for (int i = 0; i < 3; ++i)
        controls.push_back(pDlg->AmmunitionButton(i));
    for (int i = 0; i < kGameCount; ++i)
        controls.push_back(pDlg->GameBox(i));
    // Labels have no accessor on the dialog, so they are found by type; a label added later is
    // checked too.
    for (QWidget* pLabel : pDlg->findChildren<QLabel*>())
        controls.push_back(pLabel);

    const QRect client = pDlg->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // geometry() is relative to the parent widget, so these rectangles can be compared only
        // between children of the same parent.
        const QRect r = controls[i]->geometry();
        const std::string strName = controls[i]->metaObject()->className() +
                                    (" " + controls[i]->property("text").toString().toStdString());
        EXPECT_TRUE(client.contains(r)) << strName;
        // The width must reach the preferred size so that the text fits, while the height need
        // only reach the minimum.
        EXPECT_GE(r.width(), controls[i]->sizeHint().width()) << strName << " is cut off";
        EXPECT_GE(r.height(), controls[i]->minimumSizeHint().height()) << strName;
        // Starting at i + 1 compares each pair once and no control with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(r.intersects(controls[j]->geometry()))
                << strName << " overlaps " << controls[j]->property("text").toString().toStdString();
    }

    // The tab pictures end left of the button; the group boxes hold their buttons.
    QTabBar* pTabs = pDlg->TabBar();
    // tabRect() is in the tab bar's coordinates and has to be mapped to the dialog's before it is
    // compared with the button.
    const QRect lastTab(pTabs->mapTo(pDlg.get(), pTabs->tabRect(3).topLeft()), pTabs->tabRect(3).size());
    EXPECT_FALSE(lastTab.intersects(button));
    for (QGroupBox* pGroup : pDlg->findChildren<QGroupBox*>())
        EXPECT_TRUE(client.contains(pGroup->geometry()));
}

TEST_F(SettingsDlgTest, ThePictureButtonShowsItsUpPictureAndThePressedOneWhileHeldDown)
{
    const auto pDlg = Open();
    CPictureButton* pButton = pDlg->OkButton();
    const CSprite up(CPictureButton::kUpBitmap, 0, 0, 0);
    const CSprite pressed(CPictureButton::kPressedBitmap, 0, 0, 0);
    ASSERT_FALSE(up.Image().isNull());
    // If both pictures were equal, the checks below couldn't tell whether the button changes at
    // all.
    ASSERT_NE(up.Image(), pressed.Image());

    // Grabs the button anew at each call. The conversion brings the grab to the format of the
    // sprite's image, as images of different formats don't compare equal.
    auto shown = [pButton] { return pButton->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(shown(), up.Image());
    QTest::mousePress(pButton, Qt::LeftButton);
    EXPECT_EQ(shown(), pressed.Image());
    EXPECT_TRUE(pDlg->isVisible()) << "a press alone must not close the dialog";
    // The click is complete only with the release over the button, and that is what closes the
    // dialog.
    QTest::mouseRelease(pButton, Qt::LeftButton);
    EXPECT_FALSE(pDlg->isVisible());
}

TEST_F(SettingsDlgTest, TabPicturesShowTheirBlackPixelsAsTransparent)
{
    const auto pDlg = Open();
    for (int i = 0; i < CSettingsDlg::kPlayerCount; ++i) {
        const CSprite picture(CSettingsDlg::kTabBitmaps[i], 0, 0, 0);
        // This format keeps the alpha channel, which the check needs to see transparency.
        const QImage icon =
            pDlg->TabBar()->tabIcon(i).pixmap(QSize(32, 32)).toImage().convertToFormat(
                QImage::Format_ARGB32);
        // The loops below read both images at the same coordinates, so a smaller picture would be
        // read past its end.
        ASSERT_EQ(icon.size(), picture.Image().size());
        int nBlack = 0;
        int nWrong = 0;
        for (int y = 0; y < icon.height(); ++y) {
            const auto* pSource = reinterpret_cast<const QRgb*>(picture.Image().constScanLine(y));
            const auto* pIcon = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
            for (int x = 0; x < icon.width(); ++x) {
                // The mask drops the top byte, so only red, green and blue decide whether a source
                // pixel is black.
                const bool bBlack = (pSource[x] & 0xffffff) == 0;
                nBlack += bBlack;
                // A black source pixel must be fully transparent, whatever its colour. Every other
                // one must be fully opaque and keep its exact colour, so a blended or scaled icon
                // fails too.
                if (bBlack ? qAlpha(pIcon[x]) != 0
                           : qAlpha(pIcon[x]) != 255 || (pIcon[x] & 0xffffff) != (pSource[x] & 0xffffff))
                    ++nWrong;
            }
        }
        // A picture without black would pass the count of wrong pixels while proving nothing about
        // transparency.
        EXPECT_GT(nBlack, 0) << "picture " << i << " has no black pixel to check";
        EXPECT_EQ(nWrong, 0) << "picture " << i;
    }
}

}  // namespace
