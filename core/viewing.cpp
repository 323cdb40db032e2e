/*
 * Turns archive entries into separate files on disk and judges how such a file may be opened. The
 * extraction fills the job in place: an item gets its own write limits and archiver run, then its
 * directory is inspected to set the state and the path of the copy. The checks on type and program
 * files look at a path, not at the job, so for an item they mean something only once it is Ready.
 * Nothing is remembered between calls.
 */
#include "core/viewing.h"

#include <QMimeDatabase>
#include <QMimeType>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sys/stat.h>

#include "core/requests.h"
#include "archivers/archive_type.h"
#include "platform/view_files.h"

namespace app {
namespace {

// Only the text is lowered, so `end` must be given in lower case: "SETUP.EXE" matches ".exe", but
// nothing matches ".EXE". The size test comes first because the iterator would otherwise start
// before the text.
bool endsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char e, char t) { return std::tolower(static_cast<unsigned char>(t)) == e; });
}

// A file shorter than two bytes, or one that cannot be opened, fails the read and counts as no
// script.
bool startsWithHashBang(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, 2) && magic[0] == '#' && magic[1] == '!';
}

// Judges by what lies in the directory, not by the entry's name; `copy` is set for Ready alone.
void settle(ViewItem &item) {
    const platform::OnlyEntry only = platform::onlyEntryOf(item.directory);
    switch (only.kind) {
    case platform::OnlyEntry::Kind::Regular:
        item.state = ViewItem::State::Ready;
        item.copy = only.path;
        return;
    case platform::OnlyEntry::Kind::None:
        item.state = ViewItem::State::NoFile;
        return;
    default:
        item.state = ViewItem::State::NotAFile;
        return;
    }
}

} // namespace

archivers::WriteLimits copyLimits(const std::string &dir, std::uint64_t largest, std::uint64_t total,
                                  std::size_t entries) {
    archivers::WriteLimits limits = archivers::spaceFloorOf(dir, total);
    // The archiver's own output is a file it writes too: room for a line
    // per entry.
    limits.maxFileBytes = largest + kCopyMarginBytes + 4096 * static_cast<std::uint64_t>(entries);
    return limits;
}

void extractForView(const archivers::ArchiverContext &ctx, ViewJob &job) {
    for (ViewItem &item : job.items) {
        archivers::FileList one;
        one.add({item.entry, true});
        // A fresh copy for each item, so one entry's limits never carry over to the next.
        archivers::ArchiverContext limited = ctx;
        limited.limits = copyLimits(item.directory, item.listedSize, item.listedSize, 1);
        // All options off: the entry lands under its bare name. A link stays
        // a link, so that the user is told it is not viewed.
        archivers::Options options;
        options.keepLinks = true;
        const archivers::OpResult r =
            archivers::extractFiles(limited, job.archive, std::move(one), item.directory, options);
        if (!r.command.empty())
            job.command = r.command;
        // Tested before ok(), so that a cancel is not recorded as ExtractFailed.
        if (r.cancelled) {
            item.state = ViewItem::State::Cancelled;
            platform::removeDirectory(item.directory);
            return;
        }
        if (!r.ok()) {
            item.state = ViewItem::State::ExtractFailed;
            item.detail = r.detail;
            platform::removeDirectory(item.directory); // no part of a copy stays
            return;
        }
        settle(item);
    }
}

bool isTextFile(const std::string &path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path));
    // An empty file whose name says nothing else is an empty text.
    return type.inherits(QStringLiteral("text/plain")) || type.name() == QStringLiteral("application/x-zerosize");
}

ViewWay viewWayOf(const std::string &copy, long extProgram) {
    // Comes first: an archive gets a new Pelzor even when extProgram is not 0.
    if (archivers::ArchiveType(copy) != archivers::ARCHIVE_UNKNOWN)
        return ViewWay::NewPelzor;
    return extProgram == 0 && isTextFile(copy) ? ViewWay::Viewer : ViewWay::Desktop;
}

bool isProgramFile(const std::string &path) {
    struct stat st {};
    // lstat looks at a link itself, not its target, so a link can count only by its name.
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return false;
    for (std::string_view end : {".exe", ".com", ".bat", ".cmd", ".desktop"})
        if (endsWithNoCase(path, end))
            return true;
    if (!S_ISREG(st.st_mode))
        return false;
    return (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 || startsWithHashBang(path);
}

// "docs/a.txt" gives "a.txt" and "docs/" gives an empty name. The result points into `entry`,
// whose text must outlive it.
std::string_view bareName(std::string_view entry) {
    const auto slash = entry.find_last_of("/\\");
    return slash == std::string_view::npos ? entry : entry.substr(slash + 1);
}

} // namespace app

