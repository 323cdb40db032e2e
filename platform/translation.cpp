/*
 * Turns English texts into the user's language and fills in their placeholders. All lookups go
 * through one shared function pointer; while it is null, or has no translation, the English text
 * is used. Plural choice and %n come before the numbered arguments.
 */
#include "platform/translation.h"

namespace platform {
namespace {

TranslationSource &source() {
    static TranslationSource loaded = nullptr;
    return loaded;
}

std::optional<std::string> lookUp(std::string_view english, int n = -1) {
    return source() && !english.empty() ? source()(english, n) : std::nullopt;
}

// %1, %2 ... replaced in one pass, so an argument holding "%2" stays as it
// is. (A UTF-8 text's multi-byte characters never hold '%' or a digit.)
std::string filled(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two arguments, "%3" stays as written. Only one digit is read, so "%12" is the first
        // argument followed by "2".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

void setTranslationSource(TranslationSource loaded) { source() = loaded; }

std::string translated(std::string_view english) {
    std::optional<std::string> found = lookUp(english);
    return found ? std::move(*found) : std::string(english);
}

std::string formatted(std::string_view english, std::initializer_list<std::string_view> args) {
    const std::optional<std::string> found = lookUp(english);
    // The view points into found, which has to live until filled() has built its own string.
    return filled(found ? std::string_view(*found) : english, args);
}

std::string counted(std::string_view many, std::string_view one, long long n, std::string_view shown,
                    std::initializer_list<std::string_view> args) {
    std::optional<std::string> found = lookUp(many, static_cast<int>(n));
    std::string text = found ? std::move(*found) : std::string(n == 1 ? one : many);
    // The search goes on behind the inserted count, so a "%n" within shown is not replaced again.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + shown.size()))
        text.replace(at, 2, shown);
    return filled(text, args);
}

} // namespace platform
