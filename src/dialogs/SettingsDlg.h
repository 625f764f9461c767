// CSettingsDlg: the Game Settings dialog, one picture tab per player, writing into the players.
#pragma once

#include "booths/BoothTypes.h"
#include "platform/BitmapIds.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>

class CPictureButton;
class CPlayer;
class CSprite;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;
class QTabWidget;

class CSettingsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPlayerCount = 4;
    // The tab pictures of players 1 to 4.
    static constexpr unsigned kTabBitmaps[kPlayerCount] = {kBitmapTabPlayer1, kBitmapTabPlayer2,
                                                            kBitmapTabPlayer3, kBitmapTabPlayer4};

    explicit CSettingsDlg(QWidget* pParent = nullptr);
    ~CSettingsDlg() override;

    CSettingsDlg(const CSettingsDlg&) = delete;
    CSettingsDlg& operator=(const CSettingsDlg&) = delete;

    // Copies a player's settings into the value fields, before the dialog is shown.
    static void FillFromPlayer(CSettingsDlg& dlg, const CPlayer& player);

    // The label of a skill level (0 to 3) as its radio button shows it; empty for any other.
    static QString SkillLevelText(int nLevel);

    // The player at index m_nPlayer of the player list, after reading the controls into the
    // fields; null when the list has no such player.
    CPlayer* GetShownPlayer();

    // Clears and disables the two skill-change boxes at Kids Pop Gun Alley; at any other level
    // enables them and checks those whose flag the shown player has set.
    void UpdateSkillChangeBoxes();

    // Every close ends here (picture button, Enter, Esc): the edits of the shown player are kept.
    void done(int nResult) override;

    // The controls, for whoever drives the dialog (the tests do).
    QTabBar* TabBar() const { return m_tabPlayers; }
    QLineEdit* NameBox() const { return m_pName; }
    QCheckBox* IncreaseSkillBox() const { return m_pIncreaseSkill; }
    QCheckBox* DecreaseSkillBox() const { return m_pDecreaseSkill; }
    QRadioButton* SkillButton(int i) const { return m_pSkill[static_cast<std::size_t>(i)]; }
    QRadioButton* AmmunitionButton(int i) const { return m_pAmmo[static_cast<std::size_t>(i)]; }
    QCheckBox* GameBox(int i) const { return m_pGameBoxes[static_cast<std::size_t>(i)]; }
    CPictureButton* OkButton() const { return m_pOkButton; }

    // The edited values, named like the player's fields. The ten flags are 0 or 1; the indexes
    // are -1 for no button. m_bGames follows the check boxes: Duck Pond first, Balloon Festival last.
    bool m_bIncreaseSkill = false;
    bool m_bDecreaseSkill = false;
    std::array<bool, kGameCount> m_bGames{};
    std::string m_strName;
    int m_nAmmunition = -1;
    int m_nSkillLevel = -1;
    int m_nPlayer = 0;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void CreateControls();
    void LayOutControls();
    // Copies the controls into the fields (true) or the fields into the controls (false).
    void ExchangeData(bool bFromControls);
    // Stores name, skill level, ammunition and games; the skill-change flags go at their click.
    void StoreInto(CPlayer& player) const;
    void LoadFrom(const CPlayer& player);
    void FocusName();

    void OnInitDialog();
    void OnSelchangeTab(int nIndex);
    void OnSkillLevel();
    void OnIncreaseSkill();
    void OnDecreaseSkill();
    void OnGameBox(int nBox);

    QTabBar* m_tabPlayers = nullptr;
    QTabWidget* m_pTabPanel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pName = nullptr;
    QCheckBox* m_pIncreaseSkill = nullptr;
    QCheckBox* m_pDecreaseSkill = nullptr;
    QGroupBox* m_pGamesGroup = nullptr;
    QGroupBox* m_pSkillGroup = nullptr;
    QGroupBox* m_pAmmoGroup = nullptr;
    std::array<QRadioButton*, 4> m_pSkill{};
    std::array<QRadioButton*, 3> m_pAmmo{};
    std::array<QCheckBox*, kGameCount> m_pGameBoxes{};
    QButtonGroup* m_pSkillButtons = nullptr;
    QButtonGroup* m_pAmmoButtons = nullptr;
    CPictureButton* m_pOkButton = nullptr;
    std::array<std::unique_ptr<CSprite>, kPlayerCount> m_pTabPictures;
    bool m_bInitialised = false;
    bool m_bClosing = false;
};
