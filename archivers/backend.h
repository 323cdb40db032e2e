#pragma once
// A back-end is one family of archiver programs, described as data: which
// setting names each program, the pieces of each command in order, how its
// listing is laid out, and from which exit status a run has failed.
#include <span>
#include <string_view>

#include "archivers/command.h"
#include "archivers/listing_parser.h"

namespace archivers {

struct ProgramSetting {
    std::string_view key;      // "" for a program that is not a setting
    std::string_view fallback; // used while the key is absent
    std::string_view package = {}; // the Debian package that installs it
};

struct Operation {
    ProgramSetting program;
    std::span<const Piece> pieces;
    NameStyle names = NameStyle::Plain;
    ArchiveStyle archive = ArchiveStyle::Plain;
    // Output that says a given name was not found although the program
    // ended well; "" when the program's exit status says so itself.
    std::string_view unmatched = {};
    // A line of output that starts with this names an entry the program
    // deleted; a delete proves each name it was given by such a line.
    std::string_view deletedLine = {};
    // A name the program did not delete is tried once more behind this
    // prefix: the lister shows an entry stored as "./-x" as "-x".
    std::string_view alsoStoredBehind = {};
};

enum class MakeExeKind {
    Unsupported, // only a notice for the user
    Command,     // an archiver command
    JoinStub,    // the self-extractor stub followed by the archive
};

struct Backend {
    std::string_view name;
    Operation list;
    Operation add;
    Operation remove;
    Operation extract;
    MakeExeKind makeExeKind = MakeExeKind::Unsupported;
    Operation makeExe;          // for Command, and as the shown form of JoinStub
    ProgramSetting stub;        // for JoinStub
    ListingFormat listing;
    int failureStatus = 1;      // the lowest exit status that is an error
    // Add and delete change only a file that is absent, empty or an LHA
    // archive (the adding program writes a new archive over anything else).
    bool onlyLhaArchivesChange = false;
    // For a program whose exit status does not tell: a run that prints a
    // line starting with one of these has failed.
    std::span<const std::string_view> failureOutput = {};
    // The adding program always takes a folder with everything in it (no
    // option says otherwise): a chosen folder is never spelt out for it.
    bool addsFoldersWhole = false;
    // The extract command has a switch that leaves existing files alone
    // (Options::keepExisting); without one, such files are left out by name.
    bool extractCanKeepExisting = false;
};

const Backend &infoZipBackend();
const Backend &pkzipBackend();
const Backend &lhaBackend();
// The Unix LHa programs: lhasa lists and extracts, jlha adds and deletes.
const Backend &lhaUnixBackend();

// True when the LHA archiver setting names a program of the Unix LHa family
// (lha, lhasa, jlha), which gets lhaUnixBackend().
bool speaksUnixLha(std::string_view program);

} // namespace archivers
