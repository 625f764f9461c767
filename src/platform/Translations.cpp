// Translations: English first, the user's language on top (the last installed is asked first).
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <functional>

namespace {

// The translators belong to the application object and go with it.
void Install(const std::function<bool(QTranslator&)>& load)
{
    auto* pTranslator = new QTranslator(QCoreApplication::instance());
    if (load(*pTranslator))
        QCoreApplication::installTranslator(pTranslator);
    else
        delete pTranslator;
}

}  // namespace

void LoadTranslations()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    Install([](QTranslator& t) { return t.load(QStringLiteral(":/i18n/zorbelo_en.qm")); });
    const QLocale locale;
    if (locale.language() != QLocale::English) {
        Install([&](QTranslator& t) {
            return t.load(locale, QStringLiteral("zorbelo"), QStringLiteral("_"), QStringLiteral(":/i18n"));
        });
    }
    Install([&](QTranslator& t) {
        return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}
