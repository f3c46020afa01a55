#pragma once

#include <cstdint>
#include <string>

namespace vlx {

// Swap files are named "<ID in hex>_<image>_<file>" (see SwapFiles), the ID being runIdentifier(). Beside them, a
// program that swaps into a folder holds a lock on ".<ID in hex>.lock" there for as long as it runs: the system drops
// it however the program ends, so that another program can tell the swap files of a running program from those left
// behind. Several programs may share one folder, as on a render farm.

/// Takes this program's lock in `folder`, which is private to the user, and deletes the swap files and working images
/// that an ended program with the same ID left there; later calls for the folder do nothing. The first call
/// also makes SIGINT and SIGTERM delete this program's swap files and working images ("pan<ID in hex>_...") in
/// every claimed folder before the program ends as the signal says; a signal that the program was started to ignore
/// stays ignored. Call it from one thread for every folder that swap files go to, before making any there.
void claimSwapFolder(const std::wstring& folder);

/// Deletes the swap files and working images in `folder` of programs that have ended: their lock is free, or, where a
/// program took none, no process has its ID. The files of running programs stay. Answers how many files were deleted.
int removeLeftOverSwapFiles(const std::wstring& folder);

/// The number, written in hex, that this program's swap files, working images and locks carry in their names: the
/// process ID, unless another program with that ID, in another process namespace, worked in the first folder claimed
/// already, and then a number above all process IDs that no other program there uses. Fixed by the first
/// claimSwapFolder(); any thread may call.
uint64_t runIdentifier();

/// Deletes this program's lock files and gives up its locks; its swap files that still exist then count as those of a
/// running program as long as its process ID is in use.
void releaseSwapFolders();

} // namespace vlx
