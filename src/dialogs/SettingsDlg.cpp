// CSettingsDlg: the controls laid out in dialog units, the per-player tabs and the rules that keep
// each player's settings sound while they are edited.
#include "dialogs/SettingsDlg.h"

#include "booths/BoothTypes.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/NameValidator.h"
#include "dialogs/PictureButton.h"
#include "graphics/Sprite.h"
#include "play/Player.h"
#include "play/PlayerList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Dialog-unit rectangles of the controls: x, y, width, height.
struct UnitRect {
    int x, y, cx, cy;
};

constexpr int kDialogWidth = 235;
constexpr int kDialogHeight = 246;
constexpr UnitRect kTabRect{5, 5, 225, 235};
constexpr UnitRect kNameLabelRect{15, 40, 25, 10};
constexpr UnitRect kNameRect{45, 38, 95, 15};
constexpr UnitRect kIncreaseRect{15, 60, 135, 10};
constexpr UnitRect kDecreaseRect{15, 75, 135, 10};
constexpr UnitRect kGamesGroupRect{115, 91, 105, 140};
constexpr UnitRect kSkillGroupRect{15, 91, 95, 75};
constexpr UnitRect kAmmoGroupRect{15, 171, 95, 60};

struct ButtonSpec {
    const char* pszText;
    UnitRect rect;
};

constexpr ButtonSpec kSkillButtons[] = {
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Kids Pop Gun Alley"), {25, 105, 75, 10}},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Range Rookie"), {25, 120, 75, 10}},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Sharp Shooter"), {25, 136, 75, 10}},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Trick Shot Artist"), {25, 150, 75, 10}},
};

constexpr ButtonSpec kAmmoButtons[] = {
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Buckshot"), {26, 185, 50, 10}},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Corks"), {25, 200, 50, 10}},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "BB's"), {25, 216, 50, 10}},
};

// The game boxes in the order of the player's game flags, each with its booth type.
struct GameBoxSpec {
    const char* pszText;
    UnitRect rect;
    int nGame;
};

constexpr GameBoxSpec kGameBoxes[kGameCount] = {
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Duck Pond"), {125, 105, 85, 10}, BOOTH_DUCK},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Bouncing Balls"), {125, 120, 85, 10}, BOOTH_BALLS},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "The Great Race"), {125, 136, 85, 10}, BOOTH_RACE},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Red Light Green Light"), {125, 150, 85, 10}, BOOTH_LIGHT},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Flags Of The World"), {125, 165, 85, 10}, BOOTH_FLAGS},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Clowning Around"), {125, 180, 85, 10}, BOOTH_CLOWNS},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Rocket To The Stars"), {125, 195, 85, 10}, BOOTH_ROCKET},
    {QT_TRANSLATE_NOOP("CSettingsDlg", "Balloon Festival"), {125, 211, 85, 10}, BOOTH_BALLOONS},
};

// Room kept between a control and the edge of what holds it, in dialog units.
constexpr int kInnerMargin = 3;

// Puts a control at its rectangle; a control whose text needs more room than the rectangle gives
// at this font grows to the right, never past nRightLimit (pixels), and grows evenly up and down.
void Place(QWidget* pWidget, const CDialogUnits& du, const UnitRect& r, int nRightLimit)
{
    QRect rect = du.Rect(r.x, r.y, r.cx, r.cy);
    const QSize hint = pWidget->sizeHint();
    if (hint.width() > rect.width())
        rect.setWidth(std::min(hint.width(), nRightLimit - rect.left()));
    if (hint.height() > rect.height()) {
        const int nGrow = hint.height() - rect.height();
        rect.adjust(0, -(nGrow / 2), 0, nGrow - nGrow / 2);
    }
    pWidget->setGeometry(rect);
}

// The picture with its pure black pixels made transparent.
QPixmap TabPicture(const CSprite& sprite)
{
    QImage image = sprite.Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pPixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((pPixel[x] & 0x00ffffff) == 0)
                pPixel[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

// Only the selected button of a radio group (the first when none is) is reached with Tab.
void SetGroupTabStop(QButtonGroup* pGroup)
{
    const QList<QAbstractButton*> buttons = pGroup->buttons();
    QAbstractButton* pStop = pGroup->checkedButton();
    if (pStop == nullptr && !buttons.isEmpty())
        pStop = buttons.front();
    for (QAbstractButton* pButton : buttons)
        pButton->setFocusPolicy(pButton == pStop ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

CSettingsDlg::CSettingsDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    CreateControls();
    LayOutControls();
}

CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::CreateControls()
{
    // Siblings stack in the order they are made, so the frames come first and the controls over them.
    auto* pTabs = new QTabWidget(this);
    pTabs->setFocusPolicy(Qt::NoFocus);
    pTabs->setUsesScrollButtons(false);
    pTabs->setIconSize(QSize(32, 32));
    m_tabPlayers = pTabs->tabBar();
    m_tabPlayers->setFocusPolicy(Qt::NoFocus);
    m_tabPlayers->setExpanding(false);
    for (int i = 0; i < kPlayerCount; ++i) {
        auto& pPicture = m_pTabPictures[static_cast<std::size_t>(i)];
        pPicture = std::make_unique<CSprite>(kTabBitmaps[i], 0, 0, 0);
        pTabs->addTab(new QWidget(pTabs), QIcon(TabPicture(*pPicture)), QString());
        pTabs->setTabToolTip(i, tr("Player %1").arg(i + 1));
    }
    m_pTabPanel = pTabs;

    m_pSkillGroup = new QGroupBox(tr(" Skill Level "), this);
    m_pAmmoGroup = new QGroupBox(tr(" Ammunition "), this);
    m_pGamesGroup = new QGroupBox(tr(" Games "), this);

    m_pNameLabel = new QLabel(tr("Name :"), this);
    m_pName = new QLineEdit(this);
    // The validator keeps the name short and clean, typed or pasted; the box's own limit would
    // count UTF-16 units and halve an emoji.
    m_pName->setValidator(new CNameValidator(m_pName));
    m_pIncreaseSkill = new QCheckBox(tr("Increase Skill Level When You Win"), this);
    m_pDecreaseSkill = new QCheckBox(tr("Decrease Skill Level When You Lose"), this);

    // Each radio group is exclusive only within itself; the ids are the field's indexes.
    m_pSkillButtons = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_pSkill.size(); ++i) {
        m_pSkill[i] = new QRadioButton(tr(kSkillButtons[i].pszText), this);
        m_pSkillButtons->addButton(m_pSkill[i], static_cast<int>(i));
    }
    m_pAmmoButtons = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_pAmmo.size(); ++i) {
        m_pAmmo[i] = new QRadioButton(tr(kAmmoButtons[i].pszText), this);
        m_pAmmoButtons->addButton(m_pAmmo[i], static_cast<int>(i));
    }
    // Each radio group is one tab stop, its selected button, as the arrow keys move from there.
    for (QButtonGroup* pGroup : {m_pSkillButtons, m_pAmmoButtons}) {
        for (QAbstractButton* pButton : pGroup->buttons())
            connect(pButton, &QAbstractButton::toggled, this, [pGroup] { SetGroupTabStop(pGroup); });
        SetGroupTabStop(pGroup);
    }
    for (std::size_t i = 0; i < m_pGameBoxes.size(); ++i)
        m_pGameBoxes[i] = new QCheckBox(tr(kGameBoxes[i].pszText), this);

    // The picture button sits over the tab control's top right corner, so it is made last.
    m_pOkButton = new CPictureButton(this);
    m_pOkButton->setDefault(true);

    // Tab order: the name, the two skill-change boxes, the skill group, the ammunition group,
    // then the games.
    QWidget* const tabStops[] = {m_pName, m_pIncreaseSkill, m_pDecreaseSkill, m_pSkill[0],
                                 m_pSkill[1], m_pSkill[2], m_pSkill[3], m_pAmmo[0], m_pAmmo[1],
                                 m_pAmmo[2], m_pGameBoxes[0], m_pGameBoxes[1], m_pGameBoxes[2],
                                 m_pGameBoxes[3], m_pGameBoxes[4], m_pGameBoxes[5], m_pGameBoxes[6],
                                 m_pGameBoxes[7]};
    for (std::size_t i = 1; i < std::size(tabStops); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);

    connect(m_pOkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pIncreaseSkill, &QCheckBox::clicked, this, [this] { OnIncreaseSkill(); });
    connect(m_pDecreaseSkill, &QCheckBox::clicked, this, [this] { OnDecreaseSkill(); });
    connect(m_pSkillButtons, &QButtonGroup::idClicked, this, [this](int) { OnSkillLevel(); });
    for (std::size_t i = 0; i < m_pGameBoxes.size(); ++i)
        connect(m_pGameBoxes[i], &QCheckBox::clicked, this,
                [this, i] { OnGameBox(static_cast<int>(i)); });
    connect(m_tabPlayers, &QTabBar::currentChanged, this,
            [this](int nIndex) { OnSelchangeTab(nIndex); });
}

void CSettingsDlg::LayOutControls()
{
    const CDialogUnits du(font());
    setFixedSize(du.X(kDialogWidth), du.Y(kDialogHeight));

    const QRect tabRect = du.Rect(kTabRect.x, kTabRect.y, kTabRect.cx, kTabRect.cy);
    m_pTabPanel->setGeometry(tabRect);
    const int nPanelLimit = tabRect.right() + 1 - du.X(2 * kInnerMargin);

    m_pSkillGroup->setGeometry(
        du.Rect(kSkillGroupRect.x, kSkillGroupRect.y, kSkillGroupRect.cx, kSkillGroupRect.cy));
    m_pAmmoGroup->setGeometry(
        du.Rect(kAmmoGroupRect.x, kAmmoGroupRect.y, kAmmoGroupRect.cx, kAmmoGroupRect.cy));
    m_pGamesGroup->setGeometry(
        du.Rect(kGamesGroupRect.x, kGamesGroupRect.y, kGamesGroupRect.cx, kGamesGroupRect.cy));

    Place(m_pName, du, kNameRect, nPanelLimit);
    Place(m_pNameLabel, du, kNameLabelRect, m_pName->geometry().left() - du.X(1));
    Place(m_pIncreaseSkill, du, kIncreaseRect, nPanelLimit);
    Place(m_pDecreaseSkill, du, kDecreaseRect, nPanelLimit);

    auto groupLimit = [&du](const QGroupBox* pGroup) {
        return pGroup->geometry().right() + 1 - du.X(kInnerMargin);
    };
    for (std::size_t i = 0; i < m_pSkill.size(); ++i)
        Place(m_pSkill[i], du, kSkillButtons[i].rect, groupLimit(m_pSkillGroup));
    for (std::size_t i = 0; i < m_pAmmo.size(); ++i)
        Place(m_pAmmo[i], du, kAmmoButtons[i].rect, groupLimit(m_pAmmoGroup));
    for (std::size_t i = 0; i < m_pGameBoxes.size(); ++i)
        Place(m_pGameBoxes[i], du, kGameBoxes[i].rect, groupLimit(m_pGamesGroup));

    // 41 x 39 in pixels, 49 from the right edge and 5 from the top, whatever the font.
    m_pOkButton->setGeometry(width() - 49, 5, CPictureButton::kWidth, CPictureButton::kHeight);
}

QString CSettingsDlg::SkillLevelText(int nLevel)
{
    if (nLevel < 0 || nLevel >= static_cast<int>(std::size(kSkillButtons)))
        return QString();
    return tr(kSkillButtons[nLevel].pszText);
}

void CSettingsDlg::FillFromPlayer(CSettingsDlg& dlg, const CPlayer& player)
{
    dlg.LoadFrom(player);
}

void CSettingsDlg::LoadFrom(const CPlayer& player)
{
    m_strName = player.GetName();
    m_bIncreaseSkill = player.GetIncreaseSkill();
    m_bDecreaseSkill = player.GetDecreaseSkill();
    m_nSkillLevel = player.GetSkillLevel();
    m_nAmmunition = player.GetAmmunition();
    for (std::size_t i = 0; i < m_bGames.size(); ++i)
        m_bGames[i] = player.IsGameInPlay(kGameBoxes[i].nGame);
}

void CSettingsDlg::StoreInto(CPlayer& player) const
{
    player.SetName(m_strName);
    // An index of -1 (no button) only arises when the dialog was never filled; a player always
    // keeps a valid level and ammunition.
    if (m_nSkillLevel >= 0)
        player.SetSkillLevel(m_nSkillLevel);
    if (m_nAmmunition >= 0)
        player.SetAmmunition(m_nAmmunition);
    for (std::size_t i = 0; i < m_bGames.size(); ++i)
        player.SetGameInPlay(kGameBoxes[i].nGame, m_bGames[i]);
}

void CSettingsDlg::ExchangeData(bool bFromControls)
{
    if (bFromControls) {
        m_bIncreaseSkill = m_pIncreaseSkill->isChecked();
        m_bDecreaseSkill = m_pDecreaseSkill->isChecked();
        for (std::size_t i = 0; i < m_bGames.size(); ++i)
            m_bGames[i] = m_pGameBoxes[i]->isChecked();
        m_strName = CNameValidator::Clean(m_pName->text()).toStdString();
        m_nAmmunition = m_pAmmoButtons->checkedId();
        m_nSkillLevel = m_pSkillButtons->checkedId();
        return;
    }

    m_pIncreaseSkill->setChecked(m_bIncreaseSkill);
    m_pDecreaseSkill->setChecked(m_bDecreaseSkill);
    for (std::size_t i = 0; i < m_bGames.size(); ++i)
        m_pGameBoxes[i]->setChecked(m_bGames[i]);
    // Set text is not validated: a name from elsewhere is cleaned here.
    m_pName->setText(CNameValidator::Clean(QString::fromStdString(m_strName)));
    auto selectIndex = [](QButtonGroup* pGroup, int nIndex) {
        if (QAbstractButton* pButton = pGroup->button(nIndex)) {
            pButton->setChecked(true);
            return;
        }
        // An exclusive group will not let its last button go, so it is opened for a moment.
        pGroup->setExclusive(false);
        for (QAbstractButton* pButton : pGroup->buttons())
            pButton->setChecked(false);
        pGroup->setExclusive(true);
    };
    selectIndex(m_pAmmoButtons, m_nAmmunition);
    selectIndex(m_pSkillButtons, m_nSkillLevel);
}

CPlayer* CSettingsDlg::GetShownPlayer()
{
    ExchangeData(true);
    if (m_nPlayer < 0)
        return nullptr;
    CPlayer* p = g_pPlayerList->GetFirst();
    for (int i = 0; i < m_nPlayer && p != nullptr; ++i)
        p = g_pPlayerList->GetNext();
    return p;
}

void CSettingsDlg::UpdateSkillChangeBoxes()
{
    const CPlayer* p = GetShownPlayer();
    if (m_nSkillLevel == SKILL_KIDS_POP_GUN_ALLEY) {
        // Only the boxes change: the player's flags come back with any other level.
        m_pIncreaseSkill->setChecked(false);
        m_pIncreaseSkill->setEnabled(false);
        m_pDecreaseSkill->setChecked(false);
        m_pDecreaseSkill->setEnabled(false);
        return;
    }
    m_pIncreaseSkill->setEnabled(true);
    if (p != nullptr && p->GetIncreaseSkill())
        m_pIncreaseSkill->setChecked(true);
    m_pDecreaseSkill->setEnabled(true);
    if (p != nullptr && p->GetDecreaseSkill())
        m_pDecreaseSkill->setChecked(true);
}

void CSettingsDlg::FocusName()
{
    m_pName->setFocus(Qt::OtherFocusReason);
    m_pName->selectAll();
}

void CSettingsDlg::showEvent(QShowEvent* pEvent)
{
    // The caller fills the fields between construction and showing, so the set-up waits for the
    // first showing.
    if (!pEvent->spontaneous() && !m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}

void CSettingsDlg::OnInitDialog()
{
    ExchangeData(false);
    // Opened on the tab of m_nPlayer: the first player unless the caller chose another.
    m_nPlayer = std::clamp(m_nPlayer, 0, kPlayerCount - 1);
    {
        const QSignalBlocker blocker(m_tabPlayers);
        m_tabPlayers->setCurrentIndex(m_nPlayer);
    }
    FocusName();
    UpdateSkillChangeBoxes();
}

void CSettingsDlg::OnSelchangeTab(int nIndex)
{
    if (nIndex < 0)
        return;
    if (CPlayer* p = GetShownPlayer())
        StoreInto(*p);
    m_nPlayer = nIndex;
    // Walks from the first player again: GetShownPlayer reads the controls first, which now still
    // hold the old player's values, but LoadFrom replaces every field.
    if (const CPlayer* q = GetShownPlayer())
        LoadFrom(*q);
    ExchangeData(false);
    FocusName();
    UpdateSkillChangeBoxes();
}

void CSettingsDlg::OnSkillLevel()
{
    UpdateSkillChangeBoxes();
}

void CSettingsDlg::OnIncreaseSkill()
{
    // The two skill-change flags reach the player here and only here.
    if (CPlayer* p = GetShownPlayer())
        p->SetIncreaseSkill(m_bIncreaseSkill);
}

void CSettingsDlg::OnDecreaseSkill()
{
    if (CPlayer* p = GetShownPlayer())
        p->SetDecreaseSkill(m_bDecreaseSkill);
}

void CSettingsDlg::OnGameBox(int nBox)
{
    // At least one game stays in play for every player: the last check mark cannot be cleared.
    const bool bAnyChecked = std::any_of(m_pGameBoxes.begin(), m_pGameBoxes.end(),
                                         [](const QCheckBox* pBox) { return pBox->isChecked(); });
    if (!bAnyChecked)
        m_pGameBoxes[static_cast<std::size_t>(nBox)]->setChecked(true);
}

void CSettingsDlg::done(int nResult)
{
    // There is no cancelling: Esc keeps the edits as the picture button and Enter do.
    if (m_bInitialised) {
        if (CPlayer* p = GetShownPlayer())
            StoreInto(*p);
    }
    QDialog::done(nResult);
}

void CSettingsDlg::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    // No caption bar, so the dialog draws its own raised edge.
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}
