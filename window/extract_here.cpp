#include "window/extract_here.h"
#include "platform/translation.h"

#include <filesystem>

#include "core/info.h"
#include "core/program.h"
#include "core/requests.h"
#include "dialogs/dialog_support.h"
#include "dialogs/extract_dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"
#include "window/contents_view.h"
#include "window/replace_question.h"
#include "window/space_check.h"
#include "window/window_state.h"

namespace app {

ExtractHerePlace extractHerePlace(INFO &info) {
    const std::string archive = platform::unquoted(info.szArchive);
    const std::string folder = std::filesystem::path(archive).parent_path().string();
    // More than one is all that decides.
    if (topLevelEntries(info, 2) <= 1)
        return {folder, false};
    return {dialogs::folderNamedAfter(archive, folder), true};
}

bool startExtractHere(INFO &info) {
    const ExtractHerePlace place = extractHerePlace(info);
    // Every listed entry, as the command line's extract names them: no names
    // reach the archiver, so each back-end extracts the whole archive.
    archivers::FileList every = archivers::FileList::typed("*");
    every.setEveryListedEntry(true);
    archivers::Options options;
    options.restoreDirs = true;
    ExtractRequest request{info.szArchive, std::move(every), options, place.targetDir, std::nullopt};
    if (!extractFitsOrAsk(info, request) || !askBeforeReplacing(info, request))
        return false;
    if (place.newFolder && !dialogs::makeDirectories(place.targetDir)) {
        info.program->boxes->error(dialogs::cannotCreateDirectoryText(place.targetDir));
        return false;
    }
    info.szExtractDir = place.targetDir; // its folder is shown when it is done
    setStatus(info, PELZOR_TEXT("Extracting files..."));
    postRequest(info, std::move(request));
    return true;
}

} // namespace app
