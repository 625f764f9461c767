// CGameApp: start-up of the program: the world, the main frame, the two initial updates.
#pragma once

#include <memory>

class CGameDoc;
class CGameSettings;
class CMainFrame;
class QSettings;

class CGameApp {
public:
    CGameApp();
    ~CGameApp();

    // The one id the desktop file, the icons and the software-centre entry are named by.
    static constexpr const char* kDesktopId = "org.zorbelo.Zorbelo";

    // The organisation and application names (which name the settings file) and the version;
    // set once, before the command line is read.
    static void SetUpIdentity();

    CGameApp(const CGameApp&) = delete;
    CGameApp& operator=(const CGameApp&) = delete;

    // Builds the world, reads the settings into it, builds the frame and shows it with the gallery
    // built; with bSplash the second initial update (About box, cocking sound, frame timer) follows
    // as soon as the event loop runs.
    bool InitInstance(bool bSplash = true);

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }

private:
    // The frame (with the view and its timer) goes before the world it draws; it writes the
    // window's settings as it closes, so the settings outlive it.
    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<QSettings> m_pSettingsStore;
    std::unique_ptr<CGameSettings> m_pSettings;
    std::unique_ptr<CMainFrame> m_pFrame;
};
