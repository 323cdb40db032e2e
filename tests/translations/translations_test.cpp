// Pelzor in the language LANG names (German or French): the menus and the
// dialogs built from the program's tables show no English text, nor do the
// run summaries, the archivers' failures, Nolmex's menu and the desktop
// files; and the translation files keep every message's arguments, leave
// nothing unfinished, and each of their texts is found where it is shown.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <map>
#include <set>

#include "archivers/operation_run.h"
#include "archivers/refusals.h"
#include "dialogs/templates.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/help.h"
#include "platform/listbox.h"
#include "platform/translation.h"
#include "resources/viewer.h"
#include "shellclass/integration.h"
#include "shellclass/nolmex_resources.h"
#include "window/commands.h"
#include "window/contents_view.h"
#include "window/folder_view.h"
#include "window/run_summary.h"

namespace {

using platform::KeyScheme;

// Texts written the same in the language as in English (names, "OK"); the
// Archivers dialog's labels name the programs' settings ("Tar:").
bool sameInLanguage(const QString &text) {
    static const std::set<QString> de = {"OK", "Pelzor", "InfoZip", "Name"};
    static const std::set<QString> fr = {"OK", "Pelzor", "Options", "Introduction", "InfoZip", "Action", "Date"};
    static const QRegularExpression programSetting(QStringLiteral("^[A-Z][A-Za-z0-9]*:$"));
    return (QLocale().language() == QLocale::French ? fr : de).count(text) || programSetting.match(text).hasMatch();
}

QString english(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).remove('~');
}

QString shown(QString text) { return text.remove('&'); }

// The dialog's title and every label, button and group title it shows,
// each against the template's English text.
TEST(Translations, EveryDialogShowsTheLanguage) {
    std::vector<platform::DlgTemplate> all(dialogs::dialogTemplates().begin(), dialogs::dialogTemplates().end());
    all.insert(all.end(), resources::viewerDialogTemplates().begin(), resources::viewerDialogTemplates().end());
    for (const platform::DlgTemplate &t : all) {
        SCOPED_TRACE(std::string(t.name));
        std::set<QString> englishTexts{english(t.title)};
        for (const platform::DlgItem &item : t.items)
            if (!item.text.empty())
                englishTexts.insert(english(item.text));
        platform::PmDialog dialog(nullptr, platform::WinDefDlgProc, t);
        std::vector<QString> texts{dialog.windowTitle()};
        for (const QLabel *l : dialog.findChildren<QLabel *>())
            texts.push_back(shown(l->text()));
        for (const QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
            texts.push_back(shown(b->text()));
        for (const QGroupBox *g : dialog.findChildren<QGroupBox *>())
            texts.push_back(shown(g->title()));
        for (const QString &text : texts)
            EXPECT_FALSE(englishTexts.count(text.trimmed()) && !sameInLanguage(text.trimmed()))
                << "left in English: " << text.toStdString();
    }
}

// Every menu made from the command tables, in both key schemes: each item's
// text in the language, and its mnemonic letter used once in its menu.
TEST(Translations, EveryMenuShowsTheLanguage) {
    const std::vector<std::span<const platform::MenuRow>> menus = {
        app::mainMenu(KeyScheme::Desktop), app::mainMenu(KeyScheme::Classic), app::listPopupMenu(),
        resources::viewerMenu(KeyScheme::Desktop)};
    for (const auto &rows : menus) {
        platform::FrameWindow frame;
        platform::buildMenuBar(&frame, rows);
        std::set<QString> englishTexts;
        for (const platform::MenuRow &row : rows)
            englishTexts.insert(english(row.text));
        std::vector<QList<QAction *>> groups{frame.menuBar()->actions()};
        for (const QAction *a : frame.menuBar()->actions())
            if (a->menu())
                groups.push_back(a->menu()->actions());
        // A table without pull-downs is a pop-up menu.
        std::unique_ptr<QMenu> popup;
        if (!rows.empty() && rows.front().level > 0) {
            popup.reset(platform::WinLoadMenu(frame.client(), rows));
            groups.push_back(popup->actions());
        }
        for (const QList<QAction *> &group : groups) {
            std::set<QChar> letters;
            for (const QAction *a : group) {
                if (a->isSeparator())
                    continue;
                const QString text = shown(a->text());
                EXPECT_FALSE(englishTexts.count(text) && !sameInLanguage(text)) << "left in English: "
                                                                                        << text.toStdString();
                const qsizetype amp = a->text().indexOf('&');
                if (amp >= 0 && amp + 1 < a->text().size()) {
                    EXPECT_TRUE(letters.insert(a->text()[amp + 1].toLower()).second)
                        << "mnemonic used twice: " << a->text().toStdString();
                }
            }
        }
    }
}

// The list's column titles, the one text that names all five.
TEST(Translations, TheListsColumnTitlesShowTheLanguage) {
    const platform::ListBoxData data{app::kListTitles, '*', {5, 3, 2, 2, 1}};
    platform::ListBox list(nullptr, 0, data);
    const QStringList english = QString(app::kListTitles).split('*');
    for (int column = 0; column < list.model()->columnCount(); ++column) {
        const QString title = list.model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_FALSE(title == english[column] && !sameInLanguage(title)) << "left in English: " << title.toStdString();
    }
}

struct Message {
    QString source;
    std::vector<QString> translations; // one, or one per plural form
    bool unfinished = false;
};

// A <translation>'s text, or its plural forms' texts.
std::vector<QString> translationsOf(QXmlStreamReader &xml) {
    std::vector<QString> forms;
    QString text;
    while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation") && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"numerusform")
            forms.push_back(xml.readElementText());
        else if (xml.isCharacters())
            text += xml.text();
    }
    if (forms.empty())
        forms.push_back(text);
    return forms;
}

std::vector<Message> readTs(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"message")
            messages.emplace_back();
        else if (xml.isStartElement() && xml.name() == u"source" && !messages.empty())
            messages.back().source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation" && !messages.empty()) {
            messages.back().unfinished = xml.attributes().value("type") == u"unfinished";
            messages.back().translations = translationsOf(xml);
        }
    }
    return messages;
}

std::multiset<QString> argumentsOf(const QString &text) {
    static const QRegularExpression argument(QStringLiteral("%(\\d|L?n)"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch &m : argument.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Each translation keeps its message's arguments (%1, %2 ..., %n), and
// none is unfinished (what lupdate reports as left to translate).
TEST(Translations, FilesKeepArgumentsAndAreFinished) {
    for (const char *language : {"de", "fr"}) {
        const auto messages = readTs(QStringLiteral(PELZOR_TS_DIR "/pelzor_%1.ts").arg(QLatin1String(language)));
        EXPECT_GT(messages.size(), 100u);
        for (const Message &m : messages) {
            SCOPED_TRACE(language + (": " + m.source.toStdString()));
            EXPECT_FALSE(m.unfinished);
            for (const QString &translation : m.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty());
                EXPECT_EQ(argumentsOf(m.source), argumentsOf(translation));
            }
        }
    }
}

// The counts take the language's plural forms ("1 Eintrag", "2 Einträge").
TEST(Translations, CountsTakeThePluralForm) {
    const bool french = QLocale().language() == QLocale::French;
    EXPECT_EQ(app::entryCountsText(1, 1, 0, false), french ? "1 entrée" : "1 Eintrag");
    EXPECT_EQ(app::entryCountsText(2, 2, 0, false), french ? "2 entrées" : "2 Einträge");
    EXPECT_EQ(app::entryCountsText(3, 1000, 2, true),
              french ? "3 sur 1\u202f000 entrées, 2 sélectionnées" : "3 von 1.000 Einträgen, 2 markiert");
}

// Every help page comes in the language: the index, the pages a first
// start shows (Settings, Archivers) and each dialog's.
TEST(Translations, HelpPagesInTheLanguage) {
    const bool french = QLocale().language() == QLocale::French;
    const std::pair<int, QString> pages[] = {
        {1, QStringLiteral("Pelzor")},
        {50, french ? QStringLiteral("Paramètres") : QStringLiteral("Einstellungen")},
        {60, french ? QStringLiteral("Programmes d'archivage") : QStringLiteral("Archivprogramme")},
        {10, french ? QStringLiteral("Ajouter des fichiers") : QStringLiteral("Dateien hinzufügen")},
        {20, french ? QStringLiteral("Supprimer des fichiers") : QStringLiteral("Dateien löschen")},
        {40, french ? QStringLiteral("Extraire des fichiers") : QStringLiteral("Dateien entpacken")},
        {100, french ? QStringLiteral("Nouvelle archive") : QStringLiteral("Neues Archiv")},
        {1150, french ? QStringLiteral("Rechercher") : QStringLiteral("Suchen")}};
    for (const auto &[panel, heading] : pages) {
        platform::HelpInstance help(QStringLiteral("Help"));
        ASSERT_EQ(help.display(panel), 0) << panel;
        EXPECT_EQ(help.window()->documentTitle(), heading) << panel;
        if (panel == 1) {
            EXPECT_TRUE(help.window()->toPlainText().contains(french ? "Extraire" : "Entpacken"));
        }
        help.window()->close();
    }
}

// The tool buttons' hints (the tool tips, less their keys) are no English
// text of the program, and Qt's own texts (the standard dialogs' buttons)
// come in the language too.
TEST(Translations, ToolTipsAndQtsOwnTexts) {
    std::set<QString> sources;
    for (const Message &m : readTs(QStringLiteral(PELZOR_TS_DIR "/pelzor_de.ts")))
        sources.insert(m.source);
    const auto buttons = app::toolButtons(KeyScheme::Desktop);
    EXPECT_FALSE(buttons.empty());
    for (const app::ToolButton &b : buttons) {
        const QString hint = QString::fromStdString(b.hint).remove(QRegularExpression(QStringLiteral(" \\(.*\\)$")));
        EXPECT_FALSE(sources.count(hint)) << "left in English: " << b.hint;
    }
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}


bool french() { return QLocale().language() == QLocale::French; }

// What a finished run says in the status bar, counted in the language's
// plural forms; the archive or folder as given.
TEST(Translations, RunSummariesInTheLanguage) {
    app::ExtractRequest extract;
    extract.targetDir = "/srv/out";
    extract.listed = app::ListedScope{2, 2, 715, {}};
    app::DeleteRequest removeOne;
    removeOne.archive = "/srv/a.zip";
    removeOne.listed = app::ListedScope{1, 1, 0, {}};
    app::AddRequest add;
    add.archive = "/srv/a.zip";
    const std::string bytes = app::sizeText(715);
    const std::pair<std::string, std::string> cases[] = {
        {app::endText(extract, 0), french() ? "Extraction terminée : 2 fichiers (" + bytes + ") vers /srv/out"
                                            : "2 Dateien (" + bytes + ") nach /srv/out entpackt"},
        {app::endText(removeOne, 0), french() ? "Suppression terminée : 1 entrée de /srv/a.zip"
                                              : "1 Eintrag aus /srv/a.zip gelöscht"},
        {app::endText(add, 3), french() ? "Ajout terminé : 3 entrées dans /srv/a.zip"
                                        : "3 Einträge zu /srv/a.zip hinzugefügt"},
        {app::endText(add, 0), french() ? "Ajout terminé : les fichiers dans /srv/a.zip"
                                        : "die Dateien zu /srv/a.zip hinzugefügt"},
    };
    for (const auto &[said, expected] : cases)
        EXPECT_EQ(said, expected);
    EXPECT_EQ(bytes.find("bytes"), std::string::npos) << bytes;
}

// A back-end's refusal, made in the archivers layer from its table: the
// sentence and the back-end's reason both in the language, the names kept.
TEST(Translations, ArchiversFailuresInTheLanguage) {
    const archivers::OpResult refused =
        archivers::refuseUnable(archivers::rarBackend(), archivers::OperationKind::Add);
    EXPECT_EQ(refused.detail,
              french() ? "Impossible ici d'ajouter à des archives RAR (RAR (unar)).\n"
                         "Les archives RAR sont en lecture seule : aucun programme libre de Debian ne les écrit."
                       : "Zu RAR-Archiven kann hier nichts hinzugefügt werden (RAR (unar)).\n"
                         "RAR-Archive können nur gelesen werden: Kein freies Programm unter Debian schreibt sie.");
    EXPECT_EQ(archivers::moreText(5), french() ? "et 5 de plus" : "und 5 weitere");
}

// The archive class's menu items in the language, each with its mnemonic.
TEST(Translations, NolmexMenuInTheLanguage) {
    for (const nolmex::MenuEntry &entry : nolmex::kMenuTable) {
        const std::string shown = platform::translated(entry.item.text);
        EXPECT_NE(shown, entry.item.text);
        EXPECT_NE(shown.find('~'), std::string::npos) << shown;
    }
    EXPECT_EQ(platform::translated(nolmex::kMenuTable[0].item.text),
              french() ? "~Extraire des fichiers..." : "Dateien ~entpacken...");
}

// The desktop entry, the service menus and the AppStream metadata carry
// each language's names beside the English ones, from the same translations.
TEST(Translations, DesktopFilesCarryTheLanguage) {
    const nolmex::Translations every{platform::translationLanguages(), platform::translationInto};
    const std::vector<nolmex::MenuAction> actions = {
        {"nolmex260", "Extract files...", {"--menu", "260"}, nolmex::OfferedOn::ReadArchives, "~Extract files..."}};
    std::map<std::string, std::string> files;
    for (const nolmex::GeneratedFile &f : nolmex::integrationFiles(actions, {"/usr/bin/nolmex", "pelzor"}, false, every))
        files[f.path] = f.content;
    const std::string &entry = files["applications/pelzor.desktop"];
    const std::string &menu = files["kio/servicemenus/pelzor-archive.desktop"];
    const std::string metainfo = nolmex::appStreamMetadata({"1.0", "2026-01-01", "org.example.Pelzor", "x.png"}, every);
    for (const char *language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        const std::string tag = std::string("[") + language + "]=";
        EXPECT_NE(entry.find("GenericName" + tag), std::string::npos) << entry;
        EXPECT_NE(entry.find("Comment" + tag), std::string::npos) << entry;
        EXPECT_NE(entry.find("Keywords" + tag), std::string::npos) << entry;
        EXPECT_NE(menu.find("Name" + tag), std::string::npos) << menu;
        EXPECT_NE(metainfo.find(std::string("<summary xml:lang=\"") + language + "\">"), std::string::npos);
    }
    EXPECT_NE(entry.find("GenericName[de]=Archivverwaltung\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Keywords[de]=Archiv;komprimieren;entpacken;auspacken;zip;"), std::string::npos) << entry;
    EXPECT_NE(menu.find("Name[de]=Dateien entpacken...\n"), std::string::npos) << menu;
    EXPECT_NE(menu.find("Name[fr]=Extraire des fichiers...\n"), std::string::npos) << menu;
}

// Every text of the language's file is found where the program shows it
// (whatever context lupdate gave it): none is left English by a lookup that
// misses it.
TEST(Translations, EveryTranslatedTextIsFound) {
    std::map<QString, std::set<QString>> translations;
    std::set<QString> plurals;
    const QString file = QStringLiteral(PELZOR_TS_DIR "/pelzor_%1.ts").arg(french() ? "fr" : "de");
    for (const Message &m : readTs(file)) {
        if (m.translations.size() > 1) {
            plurals.insert(m.source);
            continue;
        }
        translations[m.source].insert(m.translations.front());
    }
    for (const auto &[source, expected] : translations)
        EXPECT_TRUE(expected.count(QString::fromStdString(platform::translated(source.toStdString()))))
            << "not found: " << source.toStdString();
    for (const QString &source : plurals)
        EXPECT_NE(platform::counted(source.toStdString(), "", 2, "2"), QString(source).replace("%n", "2").toStdString())
            << "not found: " << source.toStdString();
}

// The tool tips name their keys as the desktop writes them in the language.
TEST(Translations, ToolTipKeysInTheLanguage) {
    bool sawCtrl = false;
    for (const app::ToolButton &b : app::toolButtons(KeyScheme::Desktop)) {
        EXPECT_EQ(b.hint.find("(Ctrl+"), french() ? b.hint.find("(Ctrl+") : std::string::npos) << b.hint;
        sawCtrl = sawCtrl || b.hint.find(french() ? "(Ctrl+" : "(Strg+") != std::string::npos;
    }
    EXPECT_TRUE(sawCtrl);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    platform::installTranslations();
    platform::registerDialogTemplates(dialogs::dialogTemplates());
    return RUN_ALL_TESTS();
}
