/*
 * Loads the interface language's Qt catalogues and keeps the translators it installed, so that a
 * later call removes and deletes exactly those before loading another language; currentLanguage
 * records the code whose program catalogue loaded.
 */
#include "app/batch/translations.h"


#include <QGuiApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

QString currentLanguage = QStringLiteral("en");

namespace {

// The catalogues installTranslations() installed last.
QList<QTranslator *> &installedCatalogues()
{
    static QList<QTranslator *> catalogues;
    return catalogues;
}

// A translator owned by the application, installed when its catalogue loads.
bool installCatalogue(const QString &name, const QString &folder)
{
    // Parented to the application so it ends with it; deleted at once when its file does not load,
    // so only loaded catalogues are ever installed or recorded.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installedCatalogues() << translator;
    return true;
}

} // namespace

QString configuredLanguage()
{
    return QSettings().value(QStringLiteral("general/language"), QLocale::system().name()).toString();
}

bool installTranslations(const QString &code, const QString &folder)
{
    // Another language replaces the one before.
    for (QTranslator *translator : std::as_const(installedCatalogues())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedCatalogues().clear();
    // Reset first, so a language whose program catalogue fails leaves "en" even though another
    // language was active before.
    currentLanguage = QStringLiteral("en");
    const bool loaded = installCatalogue(QStringLiteral("spinforge_") + code, folder);
    if (loaded) {
        currentLanguage = code;
        installCatalogue(QStringLiteral("common_") + code, folder);
        // The toolkit's own catalogues come with the system's Qt (Debian's
        // qt6-translations-l10n) unless the folder holds them.
        if (!installCatalogue(QStringLiteral("qt_") + code, folder))
            installCatalogue(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    } else {
        qDebug().noquote() << QStringLiteral("Language not found in '%1'!").arg(folder);
    }
    // A right-to-left language's catalogue translates "LTR" to "RTL"; with no catalogue loaded the
    // source text "LTR" comes back and the layout is left to right.
    const QString direction = QCoreApplication::translate("CurrentLanguage", "LTR", "Writing direction : LTR or RTL");
    QGuiApplication::setLayoutDirection(direction == QLatin1String("RTL") ? Qt::RightToLeft : Qt::LeftToRight);
    return loaded;
}
