#include "archivers/entry_pick.h"

#include <algorithm>
#include <fnmatch.h>
#include <unordered_map>

namespace archivers {
namespace {

enum class Wildcards {
    Escaped,   // '*', '?', '[...]'; '\' escapes; '*' also crosses '/'
    Unescaped, // the same without escapes
    ByPart,    // within one part of the path; no escapes
    Simple,    // '*' (crossing '/') and '?' only, everything else itself
};

struct PickRules {
    Wildcards wildcards;
    bool folderTakesItsEntries; // a name that picks a folder picks everything below it
    bool takesPatterns = true;  // false: every name is literal to the program
};

// How each program reads the entry names it is given (what unzip, zip,
// GNU tar with --no-recursion, 7z and lhasa do with them, tried on each).
// 7z runs with wildcards off (an archive named "*.7z" would be a pattern
// too), so a typed pattern is read here, by 7z's own rules, and the
// entries it picks are given by name.
PickRules rulesOf(NameStyle style) {
    switch (style) {
    case NameStyle::UnzipEntries:
    case NameStyle::ZipEntries:
    case NameStyle::TarEntries: return {Wildcards::Escaped, false};
    case NameStyle::SevenZipEntries: return {Wildcards::ByPart, true, false};
    case NameStyle::LhasaEntries: return {Wildcards::Simple, false};
    default: return {Wildcards::Unescaped, false};
    }
}

// lhasa's patterns: '*' any run of characters ('/' too), '?' any one
// character, everything else itself.
bool simpleMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool patternMatches(const std::string &pattern, std::string_view name, Wildcards wildcards) {
    if (wildcards == Wildcards::Simple)
        return simpleMatches(pattern, name);
    const int flags = wildcards == Wildcards::Escaped ? 0
                      : wildcards == Wildcards::ByPart ? FNM_NOESCAPE | FNM_PATHNAME
                                                       : FNM_NOESCAPE;
    return ::fnmatch(pattern.c_str(), std::string(name).c_str(), flags) == 0;
}

std::string_view withoutSlash(std::string_view name) {
    while (name.size() > 1 && name.back() == '/')
        name.remove_suffix(1);
    return name;
}

// A folder's entry is matched with its trailing '/' and without.
bool patternPicks(const std::string &pattern, std::string_view name, Wildcards wildcards) {
    return patternMatches(pattern, name, wildcards) ||
           (name.size() > 1 && name.back() == '/' && patternMatches(pattern, withoutSlash(name), wildcards));
}

} // namespace

namespace {

// A listing of 100,000 entries and a selection of half of them: literal
// names are looked up, not compared with each entry in turn.
class Picker {
public:
    Picker(const FileList &files, NameStyle style) : files_(files), rules_(rulesOf(style)), used_(files.size()) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const FileName &n = files.names()[i];
            if (!n.literal)
                patterns_.push_back(i);
            else
                literal_.emplace(keyOf(n.name), i);
        }
    }

    bool picks(std::string_view entry) {
        bool any = pickedAs(entry);
        if (rules_.folderTakesItsEntries)
            for (std::size_t slash = entry.find('/'); slash != std::string_view::npos && slash + 1 < entry.size();
                 slash = entry.find('/', slash + 1))
                any = pickedAs(entry.substr(0, slash + 1)) || any;
        return any;
    }

    std::vector<std::string> unlisted() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < files_.size(); ++i)
            if (files_.names()[i].literal && !used_[i])
                names.push_back(files_.names()[i].name);
        return names;
    }

private:
    // A program that takes a folder for its entries takes "dir" and "dir/" alike.
    std::string_view keyOf(std::string_view name) const {
        return rules_.folderTakesItsEntries ? withoutSlash(name) : name;
    }

    bool pickedAs(std::string_view name) {
        bool any = false;
        for (auto [at, end] = literal_.equal_range(keyOf(name)); at != end; ++at)
            any = used_[at->second] = true;
        for (std::size_t i : patterns_)
            if (patternPicks(files_.names()[i].name, name, rules_.wildcards))
                any = used_[i] = true;
        return any;
    }

    const FileList &files_;
    PickRules rules_;
    std::vector<bool> used_;
    std::unordered_multimap<std::string_view, std::size_t> literal_;
    std::vector<std::size_t> patterns_;
};

} // namespace

PickedEntries pickEntries(const Listing &listed, const FileList &files, NameStyle style) {
    PickedEntries picked;
    if (files.empty() || files.everyListedEntry()) {
        picked.rows.resize(listed.size());
        for (std::size_t row = 0; row < listed.size(); ++row)
            picked.rows[row] = row;
        return picked;
    }
    Picker picker(files, style);
    for (std::size_t row = 0; row < listed.size(); ++row)
        if (picker.picks(listed[row].name))
            picked.rows.push_back(row);
    picked.unlisted = picker.unlisted();
    return picked;
}

FileList namesForProgram(const Listing &listed, const FileList &files, NameStyle style) {
    const auto typed = [](const FileName &n) { return !n.literal; };
    if (rulesOf(style).takesPatterns || std::none_of(files.names().begin(), files.names().end(), typed))
        return files;
    FileList out;
    out.setEveryListedEntry(files.everyListedEntry());
    for (const FileName &n : files.names()) {
        if (n.literal) {
            out.add(n);
            continue;
        }
        FileList one;
        one.add(n);
        const PickedEntries picked = pickEntries(listed, one, style);
        if (picked.rows.empty())
            out.add(n); // the program says that it matches nothing
        for (std::size_t row : picked.rows)
            out.add({std::string(listed[row].name), true});
    }
    return out;
}

std::vector<std::string> pickedNames(const Listing &listed, const PickedEntries &picked) {
    std::vector<std::string> names;
    names.reserve(picked.rows.size() + picked.unlisted.size());
    for (std::size_t row : picked.rows)
        names.emplace_back(listed[row].name);
    names.insert(names.end(), picked.unlisted.begin(), picked.unlisted.end());
    return names;
}

} // namespace archivers
