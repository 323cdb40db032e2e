#pragma once
// One archiver command, assembled from a back-end's table of pieces. The
// same walk over the pieces gives the command text (how the command is
// shown and logged, in the command processor's "/C \"...\"" form) and the
// argument vector that really runs, so the two cannot drift apart.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/file_list.h"

namespace archivers {

// The option values of one add or extract.
struct Options {
    int addMode = 0; // 0 add, 1 freshen, 2 update
    bool speed = false;
    bool collect = false;
    bool storePaths = false;
    bool move = false;
    bool eas = false;
    bool newerOnly = false;
    bool restoreDirs = false;
    bool keepExisting = false; // extract: never write over a file that exists
    // Extract: links the archive holds stay links whatever the user's
    // setting (for a caller that looks at what arrived itself).
    bool keepLinks = false;
    // Add: the new entries are encrypted with a password the program asks
    // for on its terminal; encryptNames also hides their names (7z).
    bool encrypt = false;
    bool encryptNames = false;
};

enum class When {
    Always,
    AddAll,         // add mode 0
    Freshen,        // add mode 1
    Update,         // add mode 2
    ForSize,        // compress for size, not speed
    Collect,
    NoCollect,
    NoPaths,        // store-paths off
    StorePaths,
    CollectOrPaths, // collect or store-paths or both
    Move,
    NoMove,
    NewerOnly,
    RestoreDirs,
    FlatExtract,    // restore-directories off
    ReplaceExisting, // extract over files that exist
    KeepExisting,    // extract only what does not exist yet
    Encrypt,         // add encrypted
    EncryptNames,    // add encrypted, names too
};

enum class PieceKind {
    Program,   // shown as "/C \"" and the program; the first argument
    Text,      // shown as it is; each blank-separated word is an argument
    Archive,   // the archive path
    Names,     // the file list
    TargetDir, // the extract directory
    Capture,   // shown as the text, the capture file and the closing quote
    Close,     // the closing quote of a command without capture
    Glued,     // shown as it is, and appended to the last argument
    GluedDir,  // the text and the extract directory, appended to the last argument
};

struct Piece {
    PieceKind kind;
    std::string_view text = {};
    When when = When::Always;
};

// How names reach the archiver, so that no name is read as an option and a
// literal name matches only itself.
enum class NameStyle {
    Plain,        // as they are
    ZipAdd,       // files on disk: patterns expanded here, then "-nw --"
    ZipEntries,   // "--", literal names with their wildcards escaped
    UnzipEntries, // literal names with their wildcards escaped, a leading '-' escaped
    DosFiles,     // files on disk for a DOS-style program: no name it reads as an option
    DosEntries,   // entries for a DOS-style program: a name it would misread is refused
    LhaFiles,     // files on disk: patterns expanded here, then as they are
    LhasaEntries, // as they are; '*' and '?' stay wildcards, lhasa has no escape for them
    TarEntries,   // "--no-wildcards --" and the listed names as they are (unspelledName); typed
                  // patterns: "--wildcards --"
    TarFiles,     // files on disk: patterns expanded here, then "--" and the names as they are
    SevenZipEntries, // "--" after the archive, literal names as they are (wildcards off with -spd),
                     // a folder's trailing '/' dropped; a typed pattern is first turned into the
                     // listed entries it picks (archivers/entry_pick.h)
    SevenZipFiles,   // files on disk: patterns expanded here, then as they are (after "--")
};

// How the archive path reaches the program.
enum class ArchiveStyle {
    Plain,        // as it is (a leading '-' behind "./")
    UnzipPattern, // unzip reads it as a pattern: each wildcard in a class of its own
};

struct CommandInput {
    std::string program;
    std::string archive; // the file, as it is (the shown text quotes it when it holds a blank)
    ArchiveStyle archiveStyle = ArchiveStyle::Plain;
    const FileList *files = nullptr;
    std::string targetDir;
    std::string capturePath;
    Options options;
};

struct Command {
    std::string text;              // the shown form
    std::vector<std::string> argv; // what runs
    // Where it runs: the folder its names were chosen in; "" for the
    // current directory. The archive is then given by its full path.
    std::string workingDir;
    // Why the command must not run (a name the program would misread); ""
    // when it may.
    std::string refused;
};

Command buildCommand(std::span<const Piece> pieces, NameStyle style, const CommandInput &input);

// A backslash before each character the Info-ZIP programs read as a wildcard
// or an escape.
std::string escapeWildcards(std::string_view name);

// The archive path for unzip, which reads its file name as a pattern: each
// '*', '?', '[' and backslash of the name in a bracket class of its own (a
// backslash alone does not escape there), so that only the file of exactly
// this name matches. The folder part is left as it is: unzip takes it
// literally.
std::string unzipArchivePattern(std::string_view path);

// The bytes the argument vector takes from the system's argument space.
std::size_t argumentBytes(const std::vector<std::string> &argv);

} // namespace archivers
