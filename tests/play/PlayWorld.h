// The world of a game for the play tests: the shared lists, a recording status bar, a silent sound bank, the four
// players and the game state, torn down in the document's order.
#pragma once

#include "platform/StatusBar.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"
#include "support/TestWorld.h"

#include <map>
#include <string>
#include <vector>

// Keeps every text written to the status bar.
class RecordingStatusBar : public IStatusBar {
public:
    void SetMessage(const std::string& strText) override { m_messages.push_back(strText); }
    void SetPaneText(unsigned nPaneId, const std::string& strText) override
    {
        m_panes[nPaneId].push_back(strText);
    }

    std::string Message() const { return m_messages.empty() ? std::string() : m_messages.back(); }
    std::string Pane(unsigned nPaneId) const
    {
        const auto it = m_panes.find(nPaneId);
        return it == m_panes.end() || it->second.empty() ? std::string() : it->second.back();
    }
    int PaneWrites(unsigned nPaneId) const
    {
        const auto it = m_panes.find(nPaneId);
        return it == m_panes.end() ? 0 : static_cast<int>(it->second.size());
    }

    std::vector<std::string> m_messages;
    std::map<unsigned, std::vector<std::string>> m_panes;
};

class PlayWorld {
public:
    explicit PlayWorld(unsigned nSeed = 1) : m_world(640, 480, nSeed)
    {
        g_pStatusBar = &m_statusBar;
        g_pPlayerList = new CPlayerList;
        for (int nMarker : CPlayer::kMarkerBitmaps) {
            auto* pPlayer = new CPlayer(nMarker);
            m_players.push_back(pPlayer);
            g_pPlayerList->Add(pPlayer);
        }
        g_pSoundBank = &m_soundBank;
        g_pGameState = new CGameState;
        g_pGameState->LayoutBoard();
    }

    ~PlayWorld()
    {
        // The game state hides the board through the player list, so it goes first.
        delete g_pGameState;
        g_pGameState = nullptr;
        delete g_pPlayerList;
        g_pPlayerList = nullptr;
        g_pSoundBank = nullptr;
        g_pStatusBar = nullptr;
    }

    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    CGameState& State() { return *g_pGameState; }
    CPlayer& Player(int i) { return *m_players[static_cast<std::size_t>(i)]; }

    // Leaves only this game in play for the player.
    void OnlyGame(int i, int nGame)
    {
        for (int g = kFirstGame; g <= kLastGame; ++g)
            Player(i).SetGameInPlay(g, g == nGame);
    }

    TestWorld m_world;
    RecordingStatusBar m_statusBar;
    CSoundBank m_soundBank{false};  // silent
    std::vector<CPlayer*> m_players;
};
