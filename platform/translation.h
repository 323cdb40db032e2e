#pragma once
// The user's language. A text a user sees is written in English where it is
// defined, marked with PELZOR_TEXT (which lupdate reads as QT_TR_NOOP; no Qt
// header needed), and translated where the window layer puts it on screen.
// A text put together at run time is one format string with %1, %2 ...
// (and %n for a count), filled by formatted().
#include <string>
#include <string_view>
#include <initializer_list>
#include <optional>
#include <vector>

#define PELZOR_TEXT(text) text
// A text with a count (%n), marked as one with plural forms (QT_TR_N_NOOP).
#define PELZOR_COUNT_TEXT(text) text

namespace platform {

// Where the translations come from: a marked English text in the user's
// language (n: the count that picks a plural form, -1 for none; %n left in
// it), or nullopt. Set by installTranslations; until then every text stays
// English. The layers without Qt (the archivers) fill their texts through
// the same functions.
using TranslationSource = std::optional<std::string> (*)(std::string_view english, int n);
void setTranslationSource(TranslationSource source);

// Loads Pelzor's translation and Qt's own (the standard dialogs' buttons)
// for the locale LANG/LC_ALL/LC_MESSAGES name; with none for it, English.
// Call once the application object exists; a second call does nothing.
void installTranslations();

// The text in the user's language; the English text itself when there is no
// translation (also for texts that are not marked: names, paths).
std::string translated(std::string_view english);

// A marked format string translated, %1, %2 ... replaced by the arguments in
// order and %n by the count (which also picks the plural form).
std::string formatted(std::string_view english, std::initializer_list<std::string_view> args);
// The form for the count: the translation's plural form for n, or in English
// `one` for 1 and `many` otherwise (`many` is the marked text); %n becomes
// `shown`, the count as the caller writes it.
std::string counted(std::string_view many, std::string_view one, long long n, std::string_view shown,
                    std::initializer_list<std::string_view> args = {});

// The languages Pelzor is translated into ("de", "fr"), for the files that
// carry every language at once (a desktop entry, the AppStream metadata).
std::vector<std::string> translationLanguages();
// The marked text in that language; "" when it has no translation there.
// Needs no application object.
std::string translationInto(const std::string &language, std::string_view english);

} // namespace platform
