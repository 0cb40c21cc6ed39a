#pragma once

#include "base/win32.h"

#include "base/exception.h"

namespace vexo {

// Windows' own words for an error code, on one line.
std::wstring SysErrorMessage(DWORD code);

// A failed Win32 call. The message is what was tried, followed by Windows' reason.
class EOSError : public Exception {
public:
    explicit EOSError(std::wstring_view attempt, DWORD code = GetLastError());

    DWORD ErrorCode() const { return FErrorCode; }

private:
    DWORD FErrorCode;
};

} // namespace vexo
