#include "archivers/contents_list.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

#include "platform/file_helpers.h"

namespace archivers {

std::string spelledName(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
        const char next = i + 1 < name.size() ? name[i + 1] : '\0';
        if (c == '\\' && (next == 'n' || next == '\\' || next == '\n'))
            out += '\\';
    }
    return out;
}

std::string unspelledName(std::string_view spelled) {
    std::string out;
    out.reserve(spelled.size());
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        const char c = spelled[i];
        const char next = i + 1 < spelled.size() ? spelled[i + 1] : '\0';
        if (c == '\\' && (next == 'n' || next == '\\')) {
            out += next == 'n' ? '\n' : '\\';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::string contentsLine(const ContentsRow &row) {
    std::string line;
    appendContentsLine(line, {row.name, row.date, row.size, row.origSize, row.ratio, row.encrypted, row.special});
    return line;
}

std::string contentsText(const Listing &listing) {
    std::string text;
    for (const Entry &e : listing) {
        appendContentsLine(text, e);
        text += '\n';
    }
    return text;
}

bool writeContentsList(const Listing &listing, const std::string &contentsListPath) {
    // A new file rather than the old one truncated: ext4 starts writing a
    // file that was truncated and written again to disk when it is closed,
    // and truncating it once more waits for that (milliseconds for a big list).
    ::unlink(contentsListPath.c_str());
    std::ofstream file(contentsListPath, std::ios::trunc);
    if (!file)
        return false;
    // Line by line through the stream's buffer: no second copy of a big
    // listing's text in memory.
    std::string line;
    for (const Entry &e : listing) {
        line.clear();
        appendContentsLine(line, e);
        line += '\n';
        file.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
    file.flush();
    return static_cast<bool>(file);
}

namespace {

// The four fields after the name never hold the separator: a line is read
// back from its end, so one there would move the name's end. A program's
// placeholder such as lhasa's "******" for a folder's ratio shows nothing.
// Nor do they hold a tab, which starts the marks after the last field, or
// a line feed, which would end the line.
void appendField(std::string &out, std::string_view field) {
    if (field.find_first_of("*\t\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    for (const char c : field)
        if (c != kContentsSeparator && c != '\t' && c != '\n')
            out += c;
}

} // namespace

void appendContentsLine(std::string &out, const Entry &fields) {
    out.append(fields.name) += kContentsSeparator;
    appendField(out, fields.date);
    out += kContentsSeparator;
    appendField(out, fields.size);
    out += kContentsSeparator;
    appendField(out, fields.origSize);
    out += kContentsSeparator;
    appendField(out, fields.ratio);
    if (fields.encrypted)
        out.append(kEncryptedMark);
    else if (fields.special)
        out.append(kSpecialMark);
}

bool isEntryName(std::string_view name) {
    return !name.empty() && name.find('\0') == std::string_view::npos && name.find('\n') == std::string_view::npos;
}

std::optional<Entry> splitContentsFields(std::string_view line) {
    std::size_t cuts[4];
    std::size_t end = line.size();
    for (int i = 3; i >= 0; --i) {
        if (end == 0)
            return std::nullopt;
        const auto at = line.rfind(kContentsSeparator, end - 1);
        if (at == std::string_view::npos)
            return std::nullopt;
        cuts[i] = at;
        end = at;
    }
    auto field = [&](std::size_t from, std::size_t to) { return line.substr(from, to - from); };
    // The last field ends at a tab: the marks follow it.
    const std::size_t marks = std::min(line.find('\t', cuts[3] + 1), line.size());
    return Entry{field(0, cuts[0]),          field(cuts[0] + 1, cuts[1]), field(cuts[1] + 1, cuts[2]),
                          field(cuts[2] + 1, cuts[3]), field(cuts[3] + 1, marks),
                          line.substr(marks) == kEncryptedMark, line.substr(marks) == kSpecialMark};
}

std::optional<ContentsRow> splitContentsLine(std::string_view line) {
    const auto f = splitContentsFields(line);
    if (!f)
        return std::nullopt;
    return ContentsRow{std::string(f->name),     std::string(f->date),  std::string(f->size),
                       std::string(f->origSize), std::string(f->ratio), f->encrypted, f->special};
}

std::string entryNameOf(std::string_view line) {
    const auto fields = splitContentsFields(line);
    return std::string(fields ? fields->name : line);
}

namespace {

// Calls take(offset, length) for each line of the text that is not empty.
template <typename Take> void forEachLine(std::string_view text, Take take) {
    std::size_t from = 0;
    while (from < text.size()) {
        const auto lf = std::min(text.find('\n', from), text.size());
        if (lf > from)
            take(from, lf - from);
        from = lf + 1;
    }
}

} // namespace

std::vector<std::string> readContentsList(const std::string &path) {
    const std::string text = platform::readWholeFile(path);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    forEachLine(text, [&](std::size_t offset, std::size_t length) { rows.push_back(text.substr(offset, length)); });
    return rows;
}

void appendContentsRows(std::string_view lines, std::vector<std::string> &rows) {
    forEachLine(lines,
                [&](std::size_t offset, std::size_t length) { rows.emplace_back(lines.substr(offset, length)); });
}

ContentsListText::ContentsListText(const std::string &path) : text_(platform::readWholeFile(path)) {
    forEachLine(text_, [this](std::size_t offset, std::size_t length) { lines_.push_back({offset, length}); });
}

std::string_view ContentsListText::line(std::size_t index) const {
    const Span &s = lines_[index];
    return std::string_view(text_).substr(s.offset, s.length);
}

} // namespace archivers
