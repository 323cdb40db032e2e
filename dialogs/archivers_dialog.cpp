#include "dialogs/archivers_dialog.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/program.h"
#include "core/settings.h"
#include "dialogs/dialog_support.h"
#include "platform/dialog.h"
#include "platform/file_helpers.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace dialogs {
namespace {

using namespace platform;
using namespace archivers_dialog;

constexpr DlgItem kArchivers[] = {
    {Ctl::Group},
    {Ctl::Text, 0, "~ZIP:"},
    {Ctl::Entry, ID_ZIPPER, "", 256},
    {Ctl::Push, ID_SELECT_ZIPPER, "Select..."},
    {Ctl::Text, 0, "~UnZIP:"},
    {Ctl::Entry, ID_UNZIPPER, "", 256},
    {Ctl::Push, ID_SELECT_UNZIPPER, "Select..."},
    {Ctl::Check, ID_INFOZIP, "~InfoZip"},
    {Ctl::Group, 14},
    {Ctl::Text, 0, "~LZH:"},
    {Ctl::Entry, ID_LHAER, "", 256},
    {Ctl::Push, ID_SELECT_LHAER, "Select..."},
    {Ctl::Text, 0, "LZH ~Lister (Unix LHa):"},
    {Ctl::Entry, ID_LHA_LISTER, "", 256},
    {Ctl::Push, ID_SELECT_LHA_LISTER, "Select..."},
    {Ctl::Text, 0, "LZH Self-e~xtractor (Full Path):"},
    {Ctl::Entry, ID_LHSE_FILE, "", 256},
    {Ctl::Push, ID_SELECT_LHSE_FILE, "Select..."},
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, "Cancel"},
    {Ctl::HelpPush, 998, "Help"},
};

constexpr DlgTemplate kTemplate = {IDW_ARCHIVERS, "idw_Archivers", "Archivers", kArchivers};
namespace keys = app::settings;

// Each program's key; its default comes from the back-end that has it.
struct ProgramField {
    ULONG field;
    ULONG selectButton;
    std::string_view key;
};

constexpr ProgramField kFields[] = {
    {ID_ZIPPER, ID_SELECT_ZIPPER, "Zipper"},
    {ID_UNZIPPER, ID_SELECT_UNZIPPER, "UnZipper"},
    {ID_LHAER, ID_SELECT_LHAER, "LHAer"},
    {ID_LHA_LISTER, ID_SELECT_LHA_LISTER, "LHALister"},
    {ID_LHSE_FILE, ID_SELECT_LHSE_FILE, "LHSEFile"},
};

constexpr auto kBeside = [] {
    std::array<std::pair<ULONG, ULONG>, std::size(kFields)> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {kFields[i].field, kFields[i].selectButton};
    return pairs;
}();

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, kBeside);
    const Profile &ini = infoOf(hwnd).program->ini;
    for (const ProgramField &f : kFields)
        setEntryText(hwnd, f.field, app::readSetting(ini, app::archiverProgram(f.key)));
    WinCheckButton(hwnd, ID_INFOZIP, app::readSetting(ini, keys::kInfoZipInArchivers) != 0);
    return 0;
}

// A cancelled choice leaves the field as it was.
void selectProgram(HWND hwnd, ULONG field) {
    if (auto chosen = chooseFile(hwnd, "Select a program", "*"))
        setEntryText(hwnd, field, *chosen);
}

// Writes the field's program unless it is a DOS program, which is refused.
bool writeProgram(HWND hwnd, app::INFO &info, ULONG field, const app::StringSetting &setting) {
    const std::string program = fieldText(hwnd, field);
    if (isDosProgram(std::string(trimmed(program)))) {
        boxesOf(hwnd).information(program + "\nis a DOS program, and not supported in this release.");
        return false;
    }
    app::writeSetting(info.program->ini, setting, program);
    return true;
}

bool writeZipper(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_ZIPPER, keys::kZipperInArchivers);
}

bool writeUnZipper(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_UNZIPPER, keys::kUnZipperInArchivers);
}

// The extractor's name suggests whose it is; ask when the box disagrees.
bool confirmInfoZip(HWND hwnd, app::INFO &info) {
    std::string name = fieldText(hwnd, ID_UNZIPPER);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool ticked = isChecked(hwnd, ID_INFOZIP);
    if (name.find("pk") == std::string::npos && !ticked) {
        if (boxesOf(hwnd).show("Archiver", "Is this InfoZIP?", kQuestionStyle) == MBID_YES)
            WinCheckButton(hwnd, ID_INFOZIP, true);
    } else if (name.find("pkunzip") != std::string::npos && ticked) {
        if (boxesOf(hwnd).show("Archiver", "Is this PKUnZIP?", kQuestionStyle) == MBID_YES)
            WinCheckButton(hwnd, ID_INFOZIP, false);
    }
    app::writeSetting(info.program->ini, keys::kInfoZipInArchivers, isChecked(hwnd, ID_INFOZIP) ? 1 : 0);
    return true;
}

bool writeLhaer(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_LHAER, keys::kLhaerInArchivers);
}

bool writeLhaLister(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_LHA_LISTER, keys::kLhaListerInArchivers);
}

// The stub is a file joined to the archive, never run: no test.
bool writeLhSeFile(HWND hwnd, app::INFO &info) {
    app::writeSetting(info.program->ini, keys::kLhSeFileInArchivers, fieldText(hwnd, ID_LHSE_FILE));
    return true;
}

constexpr OkStep kOkSteps[] = {writeZipper, writeUnZipper, confirmInfoZip, writeLhaer, writeLhaLister,
                              writeLhSeFile};

// Each "Select..." button fills its own field.
template <ULONG Field> void selectFor(HWND hwnd) { selectProgram(hwnd, Field); }

constexpr CommandRow kCommands[] = {
    {ID_SELECT_ZIPPER, selectFor<ID_ZIPPER>},
    {ID_SELECT_UNZIPPER, selectFor<ID_UNZIPPER>},
    {ID_SELECT_LHAER, selectFor<ID_LHAER>},
    {ID_SELECT_LHA_LISTER, selectFor<ID_LHA_LISTER>},
    {ID_SELECT_LHSE_FILE, selectFor<ID_LHSE_FILE>},
};

constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, ignoreMessage};

} // namespace

constinit const WindowProc wpidw_ArchiversDlg = procedureOf<kProcedure>;
constinit const ProgramDialog archiversDialog{kTemplate, procedureOf<kProcedure>};

} // namespace dialogs
