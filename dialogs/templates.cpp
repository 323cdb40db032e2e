/*
 * Gathers the dialogs' templates in one static array, built on the first call;
 * registerDialogTemplates keeps the address of each element, so the array has to live until the
 * program ends.
 */
#include "dialogs/templates.h"

#include "dialogs/about.h"
#include "dialogs/add_dialog.h"
#include "dialogs/archivers_dialog.h"
#include "dialogs/delete_dialog.h"
#include "dialogs/extract_dialog.h"
#include "dialogs/new_archive.h"
#include "dialogs/password.h"
#include "dialogs/settings_dialog.h"

namespace dialogs {

std::span<const platform::DlgTemplate> dialogTemplates() {
    static const platform::DlgTemplate templates[] = {
        aboutTemplate(),      addFilesDialog.form, deleteFilesDialog.form, extractFilesDialog.form,
        settingsDialog.form, archiversDialog.form, newArchiveDialog.form, passwordDialog.form,
    };
    return templates;
}

} // namespace dialogs
