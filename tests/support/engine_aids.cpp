/*
 * Makes folder links by running the host's ln from within Wine, and knows them by their reparse
 * attribute.
 */
#include "support/engine_aids.h"

#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_pump.h"
#include "base/system_library.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {

bool IsLink(const std::wstring& path) {
    return DirectoryExists(path) && (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}

void MakeLink(const std::wstring& link, const std::wstring& target) {
    // Wine's own export for turning a Windows path into the host's, the only kind that ln
    // understands.
    auto* hostName =
        FindEntryPoint<char*(const wchar_t*)>(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    std::wstring command =
        Format(LR"(Z:\bin\ln -s "%s" "%s")", FromUtf8(hostName(target.c_str())), FromUtf8(hostName(link.c_str())));
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    CreateProcessW(L"Z:\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    // CreateProcessW returns before ln has done its work, so the link itself is awaited.
    ASSERT_TRUE(PumpUntil([&] { return IsLink(link); }, kPatience));
}

} // namespace vexo
