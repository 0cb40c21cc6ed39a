/*
 * Gives PNG failures their own exception classes, so that a caller can catch one kind by its type,
 * and one template that builds the text and throws. The classes derive from Exception side by
 * side: a handler for EPngError catches none of the others.
 */
#pragma once

#include "base/exception.h"

#include <string>
#include <string_view>

namespace vexo {

// RaiseError puts this and a space before its text, so a change here shows in the messages.
inline constexpr std::wstring_view kPngVersion = L"2.671";

// clang-format off
class EPngError : public Exception { public: using Exception::Exception; };
class EPNGHeaderNotPresent : public Exception { public: using Exception::Exception; };
class EPNGIHDRNotFirst : public Exception { public: using Exception::Exception; };
class EPngInvalidCRC : public Exception { public: using Exception::Exception; };
class EPNGInvalidFileHeader : public Exception { public: using Exception::Exception; };
class EPngInvalidIHDR : public Exception { public: using Exception::Exception; };
class EPNGInvalidNewSize : public Exception { public: using Exception::Exception; };
class EPNGInvalidSpec : public Exception { public: using Exception::Exception; };
class EPNGMissingMultipleIDAT : public Exception { public: using Exception::Exception; };
class EPNGOutMemory : public Exception { public: using Exception::Exception; };
class EPNGSizeExceeds : public Exception { public: using Exception::Exception; };
class EPNGUnknownCompression : public Exception { public: using Exception::Exception; };
class EPNGUnknownCriticalChunk : public Exception { public: using Exception::Exception; };
class EPNGUnknownInterlace : public Exception { public: using Exception::Exception; };
class EPNGZLIBError : public Exception { public: using Exception::Exception; };
// clang-format on

template <typename TError>
[[noreturn]] void RaiseError(std::wstring_view text) {
    // For example, "There is no such palette entry." is thrown as "2.671 There is no such palette
    // entry."
    throw TError(std::wstring(kPngVersion).append(L" ").append(text));
}

// Damaged data normally end a load, or blank a picture, without a word. From debug level 2 on they throw.
void SetPngDebugLevel(int level);
// Unlike RaiseError this may return, so code after the call still runs.
void ReportInvalidCrc();
void ReportZlibError(int zlibResult);

} // namespace vexo
