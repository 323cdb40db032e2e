#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

// lupdate names a marked text's context after the namespace it is defined
// in; a shown text is looked up in each.
constexpr const char *kContexts[] = {"app", "dialogs", "platform", "archivers", "core", "controls",
                                     "resources", "viewer", "nolmex"};

QTranslator *&ownTranslator() {
    static QTranslator *own = nullptr;
    return own;
}

// The translation as written (%n left in it), or a null string.
QString lookUp(std::string_view english, int n = -1) {
    const QTranslator *own = ownTranslator();
    if (!own || english.empty())
        return {};
    const std::string source(english);
    for (const char *context : kContexts)
        if (QString found = own->translate(context, source.c_str(), nullptr, n); !found.isEmpty())
            return found;
    return {};
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// %1, %2 ... replaced in one pass, so an argument holding "%2" stays as it is.
std::string filled(const QString &text, std::initializer_list<std::string_view> args) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const auto index = static_cast<std::size_t>(text[i + 1].digitValue() - 1);
            if (index < args.size()) {
                out += fromUtf8(*(args.begin() + index));
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out.toStdString();
}

} // namespace

void installTranslations() {
    const QLocale locale;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, QStringLiteral("pelzor"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(own);
        ownTranslator() = own;
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

std::string translated(std::string_view english) {
    const QString found = lookUp(english);
    return found.isNull() ? std::string(english) : found.toStdString();
}

std::string formatted(std::string_view english, std::initializer_list<std::string_view> args) {
    const QString found = lookUp(english);
    return filled(found.isNull() ? fromUtf8(english) : found, args);
}

std::string counted(std::string_view many, std::string_view one, long long n, std::string_view shown,
                    std::initializer_list<std::string_view> args) {
    QString found = lookUp(many, static_cast<int>(n));
    if (found.isNull())
        found = fromUtf8(n == 1 ? one : many);
    return filled(found.replace(QLatin1String("%n"), fromUtf8(shown)), args);
}

} // namespace platform
