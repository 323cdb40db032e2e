/*
 * Maps image ids to icon theme names, some with a second name beside the first.
 */
#include "resources/tool_icons.h"

namespace resources {
namespace {

// Ids 13 to 16 are also the bitmap numbers of the viewer's commands, so renumbering them here
// would change or lose the viewer's images.
constexpr platform::BitmapName kToolIcons[] = {
    {998, "help-contents"},
    {1, "document-new"},
    {2, "document-open"},
    {3, "document-close", "window-close"},
    {4, "application-exit"},
    {5, "archive-insert", "list-add"},
    {6, "edit-delete"},
    {7, "document-preview", "document-print-preview"},
    {8, "archive-extract"},
    {13, "edit-copy"},
    {14, "edit-find"},
    {15, "edit-find-next", "go-down-search"},
    {16, "window-close"},
    {17, "view-list-tree"},
    {BMP_LOCKED, "emblem-locked", "object-locked"},
};

} // namespace

std::span<const platform::BitmapName> toolIconNames() { return kToolIcons; }

} // namespace resources
