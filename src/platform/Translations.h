// The game's translations: which are loaded at start-up and where they come from.
#pragma once

// Installs the built-in English translation (it holds the plural forms of the English texts),
// then the game's translation for the user's language and Qt's own for its dialogs, where there
// are such. Needs the application object.
void LoadTranslations();
