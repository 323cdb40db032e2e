#pragma once
// The two small dialogs of the archive class: whether dropped files are
// added or moved (and their folders kept), and a one-line input box.
#include <cstddef>
#include <string>

#include "shellclass/object_model.h"

namespace nolmex {

using wps::HMODULE;
using wps::HWND;
using wps::ULONG;

// Dialog results: DID_OK, DID_CANCEL, or DID_ERROR when it cannot be shown.
inline constexpr ULONG DID_OK = 1;
inline constexpr ULONG DID_CANCEL = 2;
inline constexpr ULONG DID_ERROR = 0xFFFF;

// Registers the two dialog templates with the window layer (once).
void registerDialogs();

// add: non-zero add, zero move; saveDirs: keep folder names. Both change
// only when the user pressed OK. A box that cannot be shown (no module)
// says so in a "Resource error" box.
ULONG AddFilesBox(HMODULE module, HWND owner, ULONG *add, ULONG *saveDirs);

// What the input box's "Browse..." button beside the field chooses: its
// full path replaces the field's text. None shows no button.
enum class InputChooser { None, Folder, File };

// Asks for one line of at most maxLength characters; on OK *text (when not
// null) is exactly what the user typed. maxLength 0 shows nothing and gives
// DID_ERROR. Captions of more than 95 and prompts of more than 79
// characters are cut.
ULONG InputBox(HMODULE module, HWND owner, const std::string &caption, const std::string &prompt,
               std::string *text, std::size_t maxLength, InputChooser chooser = InputChooser::None);

} // namespace nolmex
