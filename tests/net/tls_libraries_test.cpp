#include "net/tls_libraries.h"

#include "base/files.h"
#include "net/http_client.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

// This needs a process that has not loaded the libraries yet, hence a file of its own.
TEST(TlsLibraries, AreLoadedOnlyFromFilesThatThisRunWrote) {
    const bool wide = sizeof(void*) == 8;
    const std::wstring name = wide ? L"libcrypto-3-x64.dll" : L"libcrypto-3.dll";
    if (GetModuleHandleW(name.c_str()))
        GTEST_SKIP();
    EXPECT_FALSE(LoadTlsLibraries()) << "no folder was named";

    const std::wstring planted = MakeScratchFolder();
    const std::wstring genuine = SourcePath(wide ? L"build/toolchain/x64" : L"build/toolchain/x86");
    SaveFile(planted + name, LoadFile(genuine + L"\\openssl\\bin\\" + name));
    SetTlsLibraryFolder(planted);
    TMemoryStream body;
    EXPECT_EQ(Fetch({.Url = TLocalServer::Url("www", "/")}, body).Error, THttpError::NoTlsLibraries);
    EXPECT_EQ(GetModuleHandleW(name.c_str()), nullptr);

    const std::wstring fresh = MakeScratchFolder();
    SetTlsLibraryFolder(fresh);
    EXPECT_TRUE(Fetch({.Url = TLocalServer::Url("www", "/")}, body).Succeeded());
    EXPECT_EQ(GetModuleHandleW((fresh + name).c_str()), GetModuleHandleW(name.c_str()));
}

} // namespace
} // namespace vexo
