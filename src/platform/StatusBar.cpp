// The process-wide status bar pointer.
#include "platform/StatusBar.h"

IStatusBar* g_pStatusBar = nullptr;
