// The seam through which the game writes the status bar: the main frame implements it with a real
// status bar, tests implement it by recording what was written.
#pragma once

#include <string>

// Pane ids of the counter panes (the message pane is written with SetMessage).
enum StatusPaneId : unsigned {
    ID_INDICATOR_AMMO = 57346,
    ID_INDICATOR_TICKETS = 57347,
    ID_INDICATOR_SCORE = 57348,
    ID_INDICATOR_HITS = 57349,
};

class IStatusBar {
public:
    virtual ~IStatusBar() = default;
    // The message line, the first pane that stretches over the free width.
    virtual void SetMessage(const std::string& strText) = 0;
    // The text of the pane with the given indicator id; unknown ids are ignored.
    virtual void SetPaneText(unsigned nPaneId, const std::string& strText) = 0;
};

// Set by the main frame once its status bar exists; null before (writes are then dropped).
extern IStatusBar* g_pStatusBar;
