#pragma once
// Putting a file away as the desktop's file managers do: into the user's
// freedesktop trash, from which it can be restored. Only where no trash
// can take it is the file deleted for good; the outcome says which.
#include <string>

namespace platform {

struct Disposal {
    enum class How { Trashed, Deleted, Failed };
    How how = How::Failed;
    std::string trashedAs; // Trashed: where the file now lies
};

Disposal moveToTrashOrDelete(const std::string &path);

} // namespace platform
