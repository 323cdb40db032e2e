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

std::string FileList::text() const {
    std::string out;
    for (const auto &n : names_) {
        if (!out.empty())
            out += ' ';
        out += platform::quotedIfBlank(n.name);
    }
    return out;
}

} // namespace archivers
