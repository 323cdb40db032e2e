#pragma once
// The archive operations. Each picks the back-end from the registry by the
// archive's kind and the settings (read anew on every call), refuses what
// that back-end cannot do, and returns 0 (ok()) when the archiver did its work.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archivers/archive_path.h"
#include "archivers/archiver_runner.h"
#include "archivers/backend.h"
#include "archivers/file_list.h"
#include "archivers/listing.h"
#include "archivers/password.h"
#include "archivers/progress.h"

namespace platform {
class Profile;
}

namespace archivers {

class ListingTap;

// The entries last listed through a context or a copy of it (none before a
// listing): what the operations check names against, as the window shows
// them.
struct LastListing {
    SharedListing entries;
};

struct ArchiverContext {
    const platform::Profile &ini;
    CommandRunner &runner;
    std::string capturePath;      // where the archiver's output goes
    std::string contentsListPath; // where a listing is written as contents lines
    // Told of each entry as the archiver goes and asked for a cancel; none:
    // runs are not watched.
    RunControl *control = nullptr;
    // For copies the program makes for itself; watched runs only.
    WriteLimits limits = {};
    // Asked when an archiver wants a password; with one, the runs of a
    // back-end whose programs ask go on a terminal. None: they run without
    // one, and a program that asks finds no one to answer.
    PasswordSource *passwords = nullptr;
    // Given the output of watched runs as it comes, to parse a listing while
    // its program writes it; none: a listing is parsed after its run.
    ListingTap *listing = nullptr;
    // Shared by the context's copies: a listing made through one is what
    // the next operation through another checks names against.
    std::shared_ptr<LastListing> listed = std::make_shared<LastListing>();
};

// nullptr for an archive of unknown kind. LHA archives get the Unix LHa
// table when the "LHAer" setting names one of its programs, else the LH one.
const Backend *backendFor(const platform::Profile &ini, std::string_view archive);

OpResult listArchive(const ArchiverContext &ctx, const ArchivePath &archive);
// Parses the last listing into the context's listed entries and writes the
// contents list file from them; false when the file could not be written.
bool parseArchiveListing(const ArchiverContext &ctx, const ArchivePath &archive);

// A listing run and the entries made from it.
struct ListingRun {
    OpResult result;
    // The entries listed, written as the contents list file too: all of
    // them after a run that ended well; after one that failed part way (a
    // damaged archive), those it printed before it failed, with its words
    // in result.detail (not built: nothing was listed).
    bool built = false;
    // When built; after a cancelled run, the entries listed before it was
    // stopped (not built: the listing is incomplete), when there are any.
    SharedListing entries;
};
// listArchive and parseArchiveListing in one; a cancelled run builds nothing
// but keeps what it listed.
ListingRun listContents(const ArchiverContext &ctx, const ArchivePath &archive);

OpResult addFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files,
                  const Options &options);
OpResult deleteFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files);
OpResult extractFiles(const ArchiverContext &ctx, const ArchivePath &archive, FileList files,
                      const std::string &targetDir, const Options &options);
OpResult makeExe(const ArchiverContext &ctx, const ArchivePath &archive);
// Marks the encrypted entries in the context's listed entries and the
// contents list, for a back-end whose listing does not show them (Info-ZIP:
// one more run, `unzip -Z`, into a capture file of its own); nothing runs
// for the others.
OpResult markEncryptedEntries(const ArchiverContext &ctx, const ArchivePath &archive);
// Why the back-end's add cannot encrypt ("" when it can), and whether it can
// hide the names too.
std::string cannotEncrypt(const Backend &backend);
bool encryptsNames(const Backend &backend);
// What a test's output says: how many entries the program checked, and
// those it found bad (damaged, or not to be decrypted), in its order.
struct TestTally {
    std::size_t checked = 0;
    std::vector<std::string> bad;
};
TestTally tallyTest(const Backend &backend, std::string_view output);

struct TestReport : TestTally {
    OpResult result;
    // Entries were chosen, and the program tests only whole archives (or
    // they were too many for one command): the whole archive was tested.
    bool wholeForSelection = false;
};
// Has the archiver check the archive: the entries named, where its program
// takes names, else the whole archive. A tar archive's compressed stream is
// tested by its compressor first, then read whole by tar.
TestReport testArchive(const ArchiverContext &ctx, const ArchivePath &archive, const FileList &files = {});

// The command an operation of a back-end would run, for showing and tests;
// archive: the file the program is given, as it is.
Command operationCommand(const Backend &backend, const Operation &op, const ArchiverContext &ctx,
                         const std::string &archive, const FileList *files = nullptr,
                         const std::string &targetDir = {}, const Options &options = {});

} // namespace archivers
