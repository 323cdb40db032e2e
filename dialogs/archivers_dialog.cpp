/*
 * Builds the archiver-program dialog from two sources: a fixed table of rows, and up to eight more
 * rows made from the settings registry. The registry keys are gathered once into static lists, and
 * the labels, items, field pairs and OK steps use those lists, so index i means the same program
 * throughout. On opening, the fields are filled from the profile; a "Select..." button changes
 * only its field, and OK runs the write steps in order until one refuses. A program added to the
 * fixed table leaves the registry rows, so it also needs its own template items, command row and
 * OK step.
 */
#include "dialogs/archivers_dialog.h"
#include "platform/translation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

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

// The programs of the back-ends that have no row of their own below: a field
// and a "Select..." button each, made from the settings' registry.
constexpr std::size_t kMaxOtherPrograms = 8;

// Field and button ids alternate from ID_OTHER_PROGRAM: i = 0 gives 100 and 101, and i = 7, the
// last one allowed, gives 114 and 115. Other controls must keep out of that range.
constexpr ULONG otherField(std::size_t i) { return ID_OTHER_PROGRAM + 2 * static_cast<ULONG>(i); }
constexpr ULONG otherSelect(std::size_t i) { return otherField(i) + 1; }

// Each program's key; its default is the one the settings' registry gives it.
struct ProgramField {
    // The entry field that shows the program; its id must match the one in kFixedItems.
    ULONG field;
    // The button beside it, which is also the command id looked up in kCommands.
    ULONG selectButton;
    // Compared exactly, case included, with the registry's keys, so a different spelling here
    // would give the program a second row.
    std::string_view key;
};

constexpr ProgramField kFields[] = {
    {ID_ZIPPER, ID_SELECT_ZIPPER, "Zipper"},
    {ID_UNZIPPER, ID_SELECT_UNZIPPER, "UnZipper"},
    {ID_LHAER, ID_SELECT_LHAER, "LHAer"},
    {ID_LHA_LISTER, ID_SELECT_LHA_LISTER, "LHALister"},
    {ID_LHSE_FILE, ID_SELECT_LHSE_FILE, "LHSEFile"},
};

constexpr DlgItem kFixedItems[] = {
    {Ctl::Group},
    {Ctl::Text, 0, PELZOR_TEXT("~ZIP:")},
    {Ctl::Entry, ID_ZIPPER, "", 256},
    {Ctl::Push, ID_SELECT_ZIPPER, PELZOR_TEXT("Select...")},
    {Ctl::Text, 0, PELZOR_TEXT("~UnZIP:")},
    {Ctl::Entry, ID_UNZIPPER, "", 256},
    {Ctl::Push, ID_SELECT_UNZIPPER, PELZOR_TEXT("Select...")},
    {Ctl::Check, ID_INFOZIP, PELZOR_TEXT("~InfoZip")},
    {Ctl::Group, 14},
    {Ctl::Text, 0, PELZOR_TEXT("~LZH:")},
    {Ctl::Entry, ID_LHAER, "", 256},
    {Ctl::Push, ID_SELECT_LHAER, PELZOR_TEXT("Select...")},
    {Ctl::Text, 0, PELZOR_TEXT("LZH ~Lister (Unix LHa):")},
    {Ctl::Entry, ID_LHA_LISTER, "", 256},
    {Ctl::Push, ID_SELECT_LHA_LISTER, PELZOR_TEXT("Select...")},
    {Ctl::Text, 0, PELZOR_TEXT("LZH Self-e~xtractor (Full Path):")},
    {Ctl::Entry, ID_LHSE_FILE, "", 256},
    {Ctl::Push, ID_SELECT_LHSE_FILE, PELZOR_TEXT("Select...")},
};

constexpr DlgItem kClosingItems[] = {
    {Ctl::EndGroup},
    {Ctl::DefPush, 1, "OK"},
    {Ctl::Push, 2, PELZOR_TEXT("Cancel")},
    {Ctl::HelpPush, 998, PELZOR_TEXT("Help")},
};

// A key found here is left out of the generated rows, and so out of writeOtherPrograms as well.
bool hasFixedField(std::string_view key) {
    return std::any_of(std::begin(kFields), std::end(kFields), [&](const ProgramField &f) { return f.key == key; });
}

// Takes the registry's text settings marked for this dialog, in registry order, less those with a
// fixed row. Keys past the eighth are dropped, because the command table is built at compile time
// with room for just that many buttons.
std::vector<std::string_view> makeOtherKeys() {
    std::vector<std::string_view> keys;
    for (const app::SettingRow &row : app::allSettings())
        if (row.shownIn == app::ShownIn::ArchiversDialog && row.type == app::SettingType::Text &&
            !hasFixedField(row.key) && keys.size() < kMaxOtherPrograms)
            keys.push_back(row.key);
    return keys;
}

// Built on first use and then unchanged. The other helpers index this list repeatedly and need its
// order and size to stay the same.
const std::vector<std::string_view> &otherKeys() {
    static const std::vector<std::string_view> keys = makeOtherKeys();
    return keys;
}

// "~Tar:": the key's first letter that no other label of the dialog has
// taken marks it.
std::string labelOf(std::string_view key, std::string &taken) {
    // Worked example: the fixed labels take z, u, i, l and x. "Tar" becomes "~Tar:" and takes t;
    // "Unarj" finds u taken and becomes "U~narj:". A key with no free letter gets only the colon.
    std::string label(key);
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(label[i])));
        if (!std::isalpha(static_cast<unsigned char>(c)) || taken.find(c) != std::string::npos)
            continue;
        taken.push_back(c);
        label.insert(i, 1, '~');
        break;
    }
    return label.append(":");
}

// Collects the lower-cased letter after the first '~' of each text, the form labelOf compares
// with. A text without '~', or with it as the last character, adds nothing.
std::string mnemonicsOf(std::span<const DlgItem> items) {
    std::string taken;
    for (const DlgItem &item : items)
        if (auto at = item.text.find('~'); at != std::string_view::npos && at + 1 < item.text.size())
            taken.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(item.text[at + 1]))));
    return taken;
}

// The letters taken are carried from one key to the next, so two generated labels don't share one.
// The strings are static because the dialog items made from them last as long as the program.
const std::vector<std::string> &otherLabels() {
    static const std::vector<std::string> labels = [] {
        std::string taken = mnemonicsOf(kFixedItems);
        std::vector<std::string> out;
        for (std::string_view key : otherKeys())
            out.push_back(labelOf(key, taken));
        return out;
    }();
    return labels;
}

std::vector<DlgItem> makeItems() {
    std::vector<DlgItem> items(std::begin(kFixedItems), std::end(kFixedItems));
    // With no other programs the extra group is left out, so no empty frame is opened before the
    // closing items.
    if (!otherKeys().empty())
        items.push_back({Ctl::Group});
    for (std::size_t i = 0; i < otherKeys().size(); ++i) {
        items.push_back({Ctl::Text, 0, otherLabels()[i]});
        items.push_back({Ctl::Entry, otherField(i), "", 256});
        items.push_back({Ctl::Push, otherSelect(i), PELZOR_TEXT("Select...")});
    }
    items.insert(items.end(), std::begin(kClosingItems), std::end(kClosingItems));
    return items;
}

std::span<const DlgItem> archiversItems() {
    static const std::vector<DlgItem> items = makeItems();
    return items;
}

// Initialized at run time, not by the compiler: archiversItems reads the registry here, so
// app::allSettings must already work during static initialization.
const DlgTemplate kTemplate = {IDW_ARCHIVERS, "idw_Archivers", PELZOR_TEXT("Archivers"), archiversItems()};
namespace keys = app::settings;

// Pairs each field with its button for arrangeControls, the fixed rows first and then the
// generated ones.
std::span<const std::pair<ULONG, ULONG>> besideFields() {
    static const std::vector<std::pair<ULONG, ULONG>> pairs = [] {
        std::vector<std::pair<ULONG, ULONG>> out;
        for (const ProgramField &f : kFields)
            out.emplace_back(f.field, f.selectButton);
        for (std::size_t i = 0; i < otherKeys().size(); ++i)
            out.emplace_back(otherField(i), otherSelect(i));
        return out;
    }();
    return pairs;
}

MRESULT onInit(HWND hwnd, ULONG, MPARAM, MPARAM mp2) {
    // Must come first: infoOf below reads the call that this stores with the dialog.
    keepInfo(hwnd, mp2);
    arrangeControls(hwnd, besideFields());
    const Profile &ini = infoOf(hwnd).program->ini;
    // Read by key here but written through constants such as keys::kZipper in the OK steps. Both
    // must name the same setting, or the dialog would show one value and save another.
    for (const ProgramField &f : kFields)
        setEntryText(hwnd, f.field, app::readSetting(ini, app::archiverProgram(f.key)));
    for (std::size_t i = 0; i < otherKeys().size(); ++i)
        setEntryText(hwnd, otherField(i), app::readSetting(ini, app::archiverProgram(otherKeys()[i])));
    WinCheckButton(hwnd, ID_INFOZIP, app::readSetting(ini, keys::kInfoZip) != 0);
    return 0;
}

// A cancelled choice leaves the field as it was.
void selectProgram(HWND hwnd, ULONG field) {
    // Only the field changes; the profile is written when OK runs its steps.
    if (auto chosen = chooseFile(hwnd, PELZOR_TEXT("Select a program"), "*"))
        setEntryText(hwnd, field, *chosen);
}

// Writes the field's program unless it is a DOS program, which is refused.
bool writeProgram(HWND hwnd, app::INFO &info, ULONG field, const app::StringSetting &setting) {
    const std::string program = fieldText(hwnd, field);
    // The blanks around the name are trimmed for the test only; the setting gets the field's text
    // as it stands.
    if (isDosProgram(std::string(trimmed(program)))) {
        boxesOf(hwnd).information(formatted(PELZOR_TEXT("%1\nis a DOS program, and not supported in this release."), {program}));
        // Stops the OK steps, so the dialog stays open and this setting keeps its old value.
        return false;
    }
    app::writeSetting(info.program->ini, setting, program);
    return true;
}

bool writeZipper(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_ZIPPER, keys::kZipper);
}

bool writeUnZipper(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_UNZIPPER, keys::kUnZipper);
}

// The extractor's name suggests whose it is; ask when the box disagrees.
bool confirmInfoZip(HWND hwnd, app::INFO &info) {
    std::string name = fieldText(hwnd, ID_UNZIPPER);
    // Lower-cased so that "PKUNZIP.EXE" matches too. The unsigned char parameter keeps tolower
    // from getting a negative value.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool ticked = isChecked(hwnd, ID_INFOZIP);
    // "unzip" with the box clear asks about InfoZIP, and Yes ticks it; "pkunzip" with the box
    // ticked asks about PKUnZIP, and Yes clears it. Any other pairing asks nothing, and No leaves
    // the box alone.
    if (name.find("pk") == std::string::npos && !ticked) {
        if (boxesOf(hwnd).show(PELZOR_TEXT("Archiver"), PELZOR_TEXT("Is this InfoZIP?"), kQuestionStyle) == MBID_YES)
            WinCheckButton(hwnd, ID_INFOZIP, true);
    } else if (name.find("pkunzip") != std::string::npos && ticked) {
        if (boxesOf(hwnd).show(PELZOR_TEXT("Archiver"), PELZOR_TEXT("Is this PKUnZIP?"), kQuestionStyle) == MBID_YES)
            WinCheckButton(hwnd, ID_INFOZIP, false);
    }
    // The box is read again instead of using `ticked`, since an answer above may have changed it.
    app::writeSetting(info.program->ini, keys::kInfoZip, isChecked(hwnd, ID_INFOZIP) ? 1 : 0);
    return true;
}

bool writeLhaer(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_LHAER, keys::kLhaer);
}

bool writeLhaLister(HWND hwnd, app::INFO &info) {
    return writeProgram(hwnd, info, ID_LHA_LISTER, keys::kLhaLister);
}

// The stub is a file joined to the archive, never run: no test.
bool writeLhSeFile(HWND hwnd, app::INFO &info) {
    app::writeSetting(info.program->ini, keys::kLhSeFile, fieldText(hwnd, ID_LHSE_FILE));
    return true;
}

// Stops at the first refused program: the keys before it are already written, those after it are
// not.
bool writeOtherPrograms(HWND hwnd, app::INFO &info) {
    for (std::size_t i = 0; i < otherKeys().size(); ++i)
        if (!writeProgram(hwnd, info, otherField(i), app::archiverProgram(otherKeys()[i])))
            return false;
    return true;
}

// The order matters: confirmInfoZip follows writeUnZipper, so the question isn't asked about an
// extractor that has just been refused.
constexpr OkStep kOkSteps[] = {writeZipper,    writeUnZipper,  confirmInfoZip,    writeLhaer,
                              writeLhaLister, writeLhSeFile, writeOtherPrograms};

// Each "Select..." button fills its own field.
template <ULONG Field> void selectFor(HWND hwnd) { selectProgram(hwnd, Field); }

// A handler is a plain function pointer that receives only the window, so the field id has to be a
// template argument. I = 0 gives the row {101, selectFor<100>}.
template <std::size_t... I> constexpr auto otherCommands(std::index_sequence<I...>) {
    return std::array<CommandRow, sizeof...(I)>{CommandRow{otherSelect(I), selectFor<otherField(I)>}...};
}

// Five fixed rows and eight generated ones, 13 in all. The generated rows are there however many
// keys the registry has; a row whose button was not created is simply not used.
constexpr auto kCommands = [] {
    constexpr CommandRow fixed[] = {
        {ID_SELECT_ZIPPER, selectFor<ID_ZIPPER>},
        {ID_SELECT_UNZIPPER, selectFor<ID_UNZIPPER>},
        {ID_SELECT_LHAER, selectFor<ID_LHAER>},
        {ID_SELECT_LHA_LISTER, selectFor<ID_LHA_LISTER>},
        {ID_SELECT_LHSE_FILE, selectFor<ID_LHSE_FILE>},
    };
    constexpr auto others = otherCommands(std::make_index_sequence<kMaxOtherPrograms>());
    std::array<CommandRow, std::size(fixed) + kMaxOtherPrograms> all{};
    std::size_t n = 0;
    for (const CommandRow &row : fixed)
        all[n++] = row;
    for (const CommandRow &row : others)
        all[n++] = row;
    return all;
}();

// Needs static storage, because procedureOf takes it as a reference template argument.
constexpr DialogProcedure kProcedure{onInit, kOkSteps, kCommands, ignoreMessage};

} // namespace

std::span<const std::string_view> archivers_dialog::otherProgramKeys() { return otherKeys(); }

constinit const WindowProc wpidw_ArchiversDlg = procedureOf<kProcedure>;
constinit const ProgramDialog archiversDialog{kTemplate, procedureOf<kProcedure>};

} // namespace dialogs
