/*
 * Prepares private folders and marks folders as in use through flock() on the folder itself.
 */
#include "core/platform/shared_folder.h"

#include "core/text/utf8.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlx {

PrivateFolder makePrivateFolder(std::wstring path)
{
    // With a trailing separator, even lstat() follows a link.
    while (path.size() > 1 && path.back() == L'/')
        path.pop_back();
    const std::string name = toUtf8(path);

    // The result is ignored because the folder may already exist; the lstat() below decides.
    mkdir(name.c_str(), S_IRWXU);
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0)
        return PrivateFolder::failed;
    if (S_ISLNK(status.st_mode) || status.st_uid != geteuid())
        return PrivateFolder::foreign;
    return S_ISDIR(status.st_mode) ? PrivateFolder::ready : PrivateFolder::failed;
}

FolderClaim::FolderClaim(const std::wstring& folder, const std::function<void()>& whileAlone)
    : descriptor_(open(toUtf8(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor_ < 0)
        return;
    // The exclusive lock is granted only while no other claim holds its shared one; LOCK_NB skips
    // the callback instead of waiting.
    if (whileAlone && flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        whileAlone();
    // Turns an exclusive lock into a shared one, or waits here while another claim runs its
    // callback.
    flock(descriptor_, LOCK_SH);
}

FolderClaim::~FolderClaim()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace vlx
