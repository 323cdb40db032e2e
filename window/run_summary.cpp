#include "window/run_summary.h"

#include <QDir>
#include <QLocale>
#include <cstdio>
#include <filesystem>

#include "platform/file_helpers.h"

namespace app {
namespace {

std::string filled(const char *format, const std::string &what, const std::string &where) {
    std::vector<char> text(std::char_traits<char>::length(format) + what.size() + where.size() + 1);
    std::snprintf(text.data(), text.size(), format, what.c_str(), where.c_str());
    return text.data();
}

// What the archiver named, counted; a run whose archiver names nothing as
// it goes is told without a figure.
std::string namedText(std::size_t entriesNamed, const char *none) {
    return entriesNamed > 0 ? countText(entriesNamed, "entry", "entries") : std::string(none);
}

} // namespace

std::string sizeText(std::uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes), 1, QLocale::DataSizeIecFormat).toStdString();
}

std::string countText(std::size_t count, const char *one, const char *many) {
    return QLocale().toString(static_cast<qulonglong>(count)).toStdString() + " " + (count == 1 ? one : many);
}

std::string shownPath(const std::string &path) {
    std::error_code ec;
    std::string full = std::filesystem::absolute(path.empty() ? "." : path, ec).lexically_normal().string();
    if (full.size() > 1 && full.back() == '/')
        full.pop_back();
    const std::string home = QDir::homePath().toStdString();
    if (home.empty() || home == "/")
        return full;
    if (full == home)
        return "~";
    if (full.starts_with(home) && full[home.size()] == '/')
        return "~" + full.substr(home.size());
    return full;
}

std::string endText(const ExtractRequest &request, std::size_t entriesNamed) {
    const std::string where = shownPath(platform::unquoted(request.targetDir));
    if (!request.listed)
        return filled(ExtractRequest::doneText, namedText(entriesNamed, "the files"), where);
    const ListedScope &s = *request.listed;
    return filled(ExtractRequest::doneText, countText(s.files, "file", "files") + " (" + sizeText(s.bytes) + ")",
                  where);
}

std::string endText(const AddRequest &request, std::size_t entriesNamed) {
    return filled(AddRequest::doneText, namedText(entriesNamed, "the files"),
                  shownPath(platform::unquoted(request.archive)));
}

std::string endText(const DeleteRequest &request, std::size_t entriesNamed) {
    const std::string what = request.listed ? countText(request.listed->entries, "entry", "entries")
                                            : namedText(entriesNamed, "the entries");
    return filled(DeleteRequest::doneText, what,
                  shownPath(platform::unquoted(request.archive)));
}

bool notifiesEnd(std::chrono::milliseconds took, bool windowActive, std::chrono::milliseconds after) {
    return took > after && !windowActive;
}

std::vector<std::string> extractedItems(const ExtractRequest &request) {
    std::vector<std::string> items;
    if (!request.listed)
        return items;
    const std::filesystem::path target(platform::unquoted(request.targetDir));
    for (const std::string &top : request.listed->tops) {
        std::error_code ec;
        const std::filesystem::path item = std::filesystem::absolute(target / top, ec);
        if (std::filesystem::exists(std::filesystem::symlink_status(item, ec)))
            items.push_back(item.lexically_normal().string());
    }
    return items;
}

} // namespace app
