// The file dialog of Windows.
#include "platform/file_dialog.h"

#include <windows.h>

#include <algorithm>

#include "platform/windows/wide.h"

namespace platform {

FileChoice chooseFile(FileDialogKind kind, std::string_view patterns) {
    // Pairs of a label and its patterns, each ended by a zero.
    std::wstring wanted = toWide(patterns);
    std::ranges::replace(wanted, L' ', L';');
    const std::wstring filter = wanted + L'\0' + wanted + L'\0' + L"*.*" + L'\0' + L"*.*" + L'\0';

    std::wstring path(32768, L'\0');
    OPENFILENAMEW dialog{
        .lStructSize = sizeof(OPENFILENAMEW),
        .lpstrFilter = filter.c_str(),
        .lpstrFile = path.data(),
        .nMaxFile = static_cast<DWORD>(path.size()),
        .Flags = OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY};
    const bool chosen = kind == FileDialogKind::open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (!chosen) return {CommDlgExtendedError() == 0};
    return {true, toGamePath(path.c_str())};
}

}  // namespace platform
