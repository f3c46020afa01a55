#pragma once

#include "core/platform/system_file.h"

#include <string>

namespace vlx {

/// True when the file existed and is gone.
bool tDeleteFileW(const std::wstring& path);
bool tDeleteFile(const std::string& utf8Path);

/// Replaces `target` by a copy that its owner may write. Copying a file onto itself succeeds and does nothing.
bool tCopyFileW(const std::wstring& source, const std::wstring& target);

namespace fileIO {

enum class FolderAccess { ok = 0, cannotCreate = 1, cannotRead = 2, wrongContent = 3, cannotDelete = 4 };

/// Writes, reads and deletes a small file in `folder`.
FolderAccess testFolderReadWriteAccess(const std::wstring& folder);

} // namespace fileIO
} // namespace vlx
