// The one format of the four counter panes, from the first frame on: "Hits : 3".
#pragma once

#include <string>

// The text of a counter pane (an ID_INDICATOR_ id) for a value; empty for any other id.
std::string CounterPaneText(unsigned nPaneId, int nValue);
