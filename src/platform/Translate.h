// Text the player sees, in the user's language. The English text is the key; tables mark theirs
// with QT_TRANSLATE_NOOP so that the translation tools find them.
#pragma once

#include <QtGlobal>

#include <string>

// The translation of pszText in a context (a class name), as UTF-8.
std::string Translate(const char* pszContext, const char* pszText);
