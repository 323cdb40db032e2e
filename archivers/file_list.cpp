/*
 * Builds name lists from typed text, exact names or chosen paths, and turns them back into text.
 * Typed names are marked as patterns and the others as literal; only chosen paths get a base
 * folder, which fullPath puts back in front.
 */
#include "archivers/file_list.h"

#include "platform/file_helpers.h"

namespace archivers {

FileList FileList::typed(std::string_view text) {
    FileList list;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        if (pos >= text.size())
            break;
        std::size_t end;
        std::string name;
        // A quote counts only at the start of a name, and an unclosed one runs to the end of the
        // text: a "b c gives the names a and b c. An empty pair of quotes adds no name.
        if (text[pos] == '"') {
            end = text.find('"', pos + 1);
            if (end == std::string_view::npos)
                end = text.size();
            name = std::string(text.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else {
            end = text.find_first_of(" \t", pos);
            if (end == std::string_view::npos)
                end = text.size();
            name = std::string(text.substr(pos, end - pos));
            pos = end;
        }
        if (!name.empty())
            list.add({name, false});
    }
    return list;
}

FileList FileList::literal(const std::vector<std::string> &names) {
    FileList list;
    for (const auto &name : names)
        list.add({name, true});
    return list;
}

// "/home/a/" gives the name "a" with base "/home", and "/a" gives "a" with base "/". A lone "/"
// stays whole, with no base.
FileName chosenName(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return {std::move(path), true};
    return {path.substr(slash + 1), true, slash == 0 ? std::string("/") : path.substr(0, slash)};
}

FileList FileList::chosen(const std::vector<std::string> &paths) {
    FileList list;
    for (const auto &path : paths)
        list.add(chosenName(path));
    return list;
}

std::string FileList::text() const {
    std::string out;
    for (const auto &n : names_) {
        if (!out.empty())
            out += ' ';
        out += platform::quotedIfBlank(fullPath(n));
    }
    return out;
}

std::string fullPath(const FileName &n) {
    if (n.base.empty())
        return n.name;
    // The check keeps a base of "/" from giving "//a".
    std::string path = n.base;
    if (path.back() != '/')
        path += '/';
    return path.append(n.name);
}

} // namespace archivers
