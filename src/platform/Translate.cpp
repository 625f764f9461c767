// Translate: Qt's translation lookup, handed back as the UTF-8 strings the game keeps.
#include "platform/Translate.h"

#include <QCoreApplication>

std::string Translate(const char* pszContext, const char* pszText)
{
    return QCoreApplication::translate(pszContext, pszText).toStdString();
}
