// CGameSettings: what the game remembers between runs, kept in one QSettings store.
#pragma once

#include "play/BestScores.h"

#include <QByteArray>

class CPlayer;
class CPlayerList;
class QSettings;

class CGameSettings {
public:
    // Works on the store it is given. A store that could not be parsed counts as empty: every
    // value then reads as its default, and the next write replaces the broken file.
    explicit CGameSettings(QSettings& settings);

    // Each player comes back whole or not at all: a player whose entry is missing or has any
    // value missing or out of range keeps the defaults it was built with.
    void LoadPlayers(CPlayerList& players) const;
    void SavePlayers(CPlayerList& players);

    bool LoadSound() const;
    void SaveSound(bool bOn);
    bool LoadSight() const;
    void SaveSight(bool bOn);

    // The frame's saved geometry (empty when none) and whether it was full screen.
    QByteArray LoadGeometry() const;
    bool LoadFullScreen() const;
    void SaveWindow(const QByteArray& geometry, bool bFullScreen);

    // Entries that cannot be read are skipped; the others keep their order.
    CBestScores LoadBestScores() const;
    void SaveBestScores(const CBestScores& scores);

    // Where the store lives, for the README's reader and the About box.
    QString GetFileName() const;

private:
    // Sets the player's values only if every one of them is present and valid.
    bool ReadPlayer(int nIndex, CPlayer& player) const;
    void WritePlayer(int nIndex, const CPlayer& player);
    bool ReadBool(const QString& strKey, bool bDefault) const;
    // Writes to the file at once; a store that cannot be written leaves the game as it is.
    void Flush();

    QSettings& m_settings;
};

// The program's settings while it runs; null in tests that build the window without the program.
extern CGameSettings* g_pGameSettings;
