#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <memory>

// lupdate names a marked text's context after the namespace it is defined
// in (or the class it takes it for); a text is looked up in each context of
// the translation files (kContexts, made from them).
#include "translation_contexts.h"

namespace platform {
namespace {

QTranslator *&ownTranslator() {
    static QTranslator *own = nullptr;
    return own;
}

// The translation as written (%n left in it), or a null string.
QString lookUpIn(const QTranslator &translator, std::string_view english, int n) {
    if (english.empty())
        return {};
    const std::string source(english);
    for (const char *context : kContexts)
        if (QString found = translator.translate(context, source.c_str(), nullptr, n); !found.isEmpty())
            return found;
    return {};
}

std::optional<std::string> fromOwnTranslation(std::string_view english, int n) {
    const QString found = lookUpIn(*ownTranslator(), english, n);
    return found.isNull() ? std::nullopt : std::optional<std::string>(found.toStdString());
}

} // namespace

void installTranslations() {
    if (ownTranslator())
        return;
    const QLocale locale;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, QStringLiteral("pelzor"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(own);
        ownTranslator() = own;
        setTranslationSource(fromOwnTranslation);
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

std::vector<std::string> translationLanguages() {
    std::vector<std::string> languages;
    for (const QString &file : QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("pelzor_*.qm")}))
        languages.push_back(file.mid(7, file.size() - 10).toStdString());
    return languages;
}

std::string translationInto(const std::string &language, std::string_view english) {
    static std::map<std::string, std::unique_ptr<QTranslator>> loaded;
    std::unique_ptr<QTranslator> &translator = loaded[language];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/translations/pelzor_%1.qm").arg(QString::fromStdString(language))))
            return {};
    }
    return lookUpIn(*translator, english, -1).toStdString();
}

} // namespace platform
