// The settings store: players, sound, sight, window and best scores, each value checked on reading.
#include "app/GameSettings.h"

#include "booths/BoothTypes.h"
#include "dialogs/NameValidator.h"
#include "play/Player.h"
#include "play/PlayerList.h"

#include <QDate>
#include <QSettings>
#include <QStringList>

#include <array>
#include <optional>

CGameSettings* g_pGameSettings = nullptr;

namespace {

// The key of each game's in-play flag; stable names, not the check boxes' labels.
struct GameKey {
    int nGame;
    const char* pszKey;
};
constexpr std::array<GameKey, kGameCount> kGameKeys{{
    {BOOTH_DUCK, "duckPond"},
    {BOOTH_BALLS, "bouncingBalls"},
    {BOOTH_RACE, "greatRace"},
    {BOOTH_LIGHT, "redLightGreenLight"},
    {BOOTH_FLAGS, "flagsOfTheWorld"},
    {BOOTH_CLOWNS, "clowningAround"},
    {BOOTH_ROCKET, "rocketToTheStars"},
    {BOOTH_BALLOONS, "ballonFestival"},
}};

constexpr const char* kDateFormat = "yyyy-MM-dd";

QString PlayerGroup(int nIndex)
{
    return QStringLiteral("player%1").arg(nIndex + 1);
}

// A value of the store read strictly: a number only if it is all digits and in range, a flag only
// if it reads true, false, 1 or 0.
std::optional<int> ToInt(const QVariant& v, int nMin, int nMax)
{
    if (!v.isValid())
        return std::nullopt;
    bool bOk = false;
    const int n = v.toString().trimmed().toInt(&bOk);
    if (!bOk || n < nMin || n > nMax)
        return std::nullopt;
    return n;
}

std::optional<bool> ToBool(const QVariant& v)
{
    if (!v.isValid())
        return std::nullopt;
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("1"))
        return true;
    if (s == QLatin1String("false") || s == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// A name as the settings dialog could have typed it: one its cleaning leaves as it is.
std::optional<QString> ToName(const QVariant& v)
{
    if (!v.isValid())
        return std::nullopt;
    const QString s = v.toString();
    if (CNameValidator::Clean(s) != s)
        return std::nullopt;
    return s;
}

}  // namespace

CGameSettings::CGameSettings(QSettings& settings) : m_settings(settings)
{
    if (m_settings.status() == QSettings::FormatError)
        m_settings.clear();  // what a broken file half-parsed to is not trusted
}

bool CGameSettings::ReadPlayer(int nIndex, CPlayer& player) const
{
    const QString g = PlayerGroup(nIndex) + u'/';
    const auto name = ToName(m_settings.value(g + QStringLiteral("name")));
    const auto nSkill = ToInt(m_settings.value(g + QStringLiteral("skillLevel")), SKILL_KIDS_POP_GUN_ALLEY,
                              SKILL_TRICK_SHOT_ARTIST);
    const auto nAmmo = ToInt(m_settings.value(g + QStringLiteral("ammunition")), AMMO_BUCKSHOT, AMMO_BBS);
    const auto bIncrease = ToBool(m_settings.value(g + QStringLiteral("increaseSkill")));
    const auto bDecrease = ToBool(m_settings.value(g + QStringLiteral("decreaseSkill")));
    if (!name || !nSkill || !nAmmo || !bIncrease || !bDecrease)
        return false;
    std::array<bool, kGameCount> bGames{};
    bool bAny = false;
    for (std::size_t i = 0; i < kGameKeys.size(); ++i) {
        const auto b = ToBool(m_settings.value(g + QStringLiteral("games/") + QLatin1String(kGameKeys[i].pszKey)));
        if (!b)
            return false;
        bGames[i] = *b;
        bAny = bAny || *b;
    }
    if (!bAny)
        return false;  // the dialog always keeps one game in play

    // Every value is good: only now is the player touched.
    player.SetName(name->toStdString());
    player.SetSkillLevel(*nSkill);
    player.SetAmmunition(*nAmmo);
    player.SetIncreaseSkill(*bIncrease ? 1 : 0);
    player.SetDecreaseSkill(*bDecrease ? 1 : 0);
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        player.SetGameInPlay(kGameKeys[i].nGame, bGames[i] ? 1 : 0);
    return true;
}

void CGameSettings::WritePlayer(int nIndex, const CPlayer& player)
{
    m_settings.beginGroup(PlayerGroup(nIndex));
    m_settings.setValue(QStringLiteral("name"), QString::fromStdString(player.GetName()));
    m_settings.setValue(QStringLiteral("skillLevel"), player.GetSkillLevel());
    m_settings.setValue(QStringLiteral("ammunition"), player.GetAmmunition());
    m_settings.setValue(QStringLiteral("increaseSkill"), player.GetIncreaseSkill() != 0);
    m_settings.setValue(QStringLiteral("decreaseSkill"), player.GetDecreaseSkill() != 0);
    for (const GameKey& k : kGameKeys)
        m_settings.setValue(QStringLiteral("games/") + QLatin1String(k.pszKey), player.IsGameInPlay(k.nGame));
    m_settings.endGroup();
}

void CGameSettings::LoadPlayers(CPlayerList& players) const
{
    int i = 0;
    for (CPlayer* p = players.GetFirst(); p != nullptr; p = players.GetNext(), ++i)
        ReadPlayer(i, *p);  // a player whose entry is not whole keeps its defaults
}

void CGameSettings::SavePlayers(CPlayerList& players)
{
    int i = 0;
    int nNamed = 0;
    for (CPlayer* p = players.GetFirst(); p != nullptr; p = players.GetNext(), ++i) {
        WritePlayer(i, *p);
        if (!p->GetName().empty())
            ++nNamed;
    }
    m_settings.setValue(QStringLiteral("namedPlayers"), nNamed);
    Flush();
}

bool CGameSettings::ReadBool(const QString& strKey, bool bDefault) const
{
    return ToBool(m_settings.value(strKey)).value_or(bDefault);
}

bool CGameSettings::LoadSound() const { return ReadBool(QStringLiteral("sound"), true); }

void CGameSettings::SaveSound(bool bOn)
{
    m_settings.setValue(QStringLiteral("sound"), bOn);
    Flush();
}

bool CGameSettings::LoadSight() const { return ReadBool(QStringLiteral("sight"), true); }

void CGameSettings::SaveSight(bool bOn)
{
    m_settings.setValue(QStringLiteral("sight"), bOn);
    Flush();
}

QByteArray CGameSettings::LoadGeometry() const
{
    const QVariant v = m_settings.value(QStringLiteral("window/geometry"));
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

bool CGameSettings::LoadFullScreen() const
{
    return ReadBool(QStringLiteral("window/fullScreen"), false);
}

void CGameSettings::SaveWindow(const QByteArray& geometry, bool bFullScreen)
{
    m_settings.setValue(QStringLiteral("window/geometry"), geometry);
    m_settings.setValue(QStringLiteral("window/fullScreen"), bFullScreen);
    Flush();
}

CBestScores CGameSettings::LoadBestScores() const
{
    CBestScores scores;
    const int nSize = m_settings.beginReadArray(QStringLiteral("bestScores"));
    // Never more entries than the table holds, whatever the size key says.
    for (int i = 0; i < nSize && i < CBestScores::kMaxEntries; ++i) {
        m_settings.setArrayIndex(i);
        const auto name = ToName(m_settings.value(QStringLiteral("name")));
        const auto nScore = ToInt(m_settings.value(QStringLiteral("score")), 1, 1 << 30);
        const auto nSkill = ToInt(m_settings.value(QStringLiteral("skillLevel")), SKILL_KIDS_POP_GUN_ALLEY,
                                  SKILL_TRICK_SHOT_ARTIST);
        const QDate date = QDate::fromString(m_settings.value(QStringLiteral("date")).toString(),
                                             QLatin1String(kDateFormat));
        if (!name || name->isEmpty() || !nScore || !nSkill || !date.isValid())
            continue;
        scores.Insert(BestScore{name->toStdString(), *nScore, *nSkill,
                                date.toString(QLatin1String(kDateFormat)).toStdString()});
    }
    m_settings.endArray();
    return scores;
}

void CGameSettings::SaveBestScores(const CBestScores& scores)
{
    m_settings.remove(QStringLiteral("bestScores"));
    m_settings.beginWriteArray(QStringLiteral("bestScores"), static_cast<int>(scores.GetEntries().size()));
    int i = 0;
    for (const BestScore& e : scores.GetEntries()) {
        m_settings.setArrayIndex(i++);
        m_settings.setValue(QStringLiteral("name"), QString::fromStdString(e.strName));
        m_settings.setValue(QStringLiteral("score"), e.nScore);
        m_settings.setValue(QStringLiteral("skillLevel"), e.nSkillLevel);
        m_settings.setValue(QStringLiteral("date"), QString::fromStdString(e.strDate));
    }
    m_settings.endArray();
    Flush();
}

QString CGameSettings::GetFileName() const
{
    return m_settings.fileName();
}

void CGameSettings::Flush()
{
    m_settings.sync();
}
