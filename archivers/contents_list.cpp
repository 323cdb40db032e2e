#include "archivers/contents_list.h"

#include <fstream>

namespace archivers {

std::string contentsLine(const ContentsRow &row) {
    std::string line;
    appendContentsLine(line, {row.name, row.date, row.size, row.origSize, row.ratio});
    return line;
}

void appendContentsLine(std::string &out, const ContentsFields &fields) {
    out.append(fields.name) += kContentsSeparator;
    out.append(fields.date) += kContentsSeparator;
    out.append(fields.size) += kContentsSeparator;
    out.append(fields.origSize) += kContentsSeparator;
    out.append(fields.ratio);
}

std::optional<ContentsRow> splitContentsLine(std::string_view line) {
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
    auto field = [&](std::size_t from, std::size_t to) {
        return std::string(line.substr(from, to - from));
    };
    return ContentsRow{field(0, cuts[0]), field(cuts[0] + 1, cuts[1]), field(cuts[1] + 1, cuts[2]),
                       field(cuts[2] + 1, cuts[3]), field(cuts[3] + 1, line.size())};
}

std::string entryNameOf(std::string_view line) {
    const auto row = splitContentsLine(line);
    return row ? row->name : std::string(line);
}

std::vector<std::string> readContentsList(const std::string &path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

} // namespace archivers
