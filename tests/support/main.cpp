// The entry of every test program. Beside GoogleTest's switches it takes --file=PATH: only the tests of that file.

#include "base/win32.h"

#include "base/main_thread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string FilterForFile(std::string_view path) {
    std::string filter;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const auto& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            if (const auto& test = *suite.GetTestInfo(j); std::string_view(test.file()).ends_with(path))
                filter += std::string(suite.name()) + "." + test.name() + ":";
        }
    }
    return filter;
}

// The address, as addr2line wants it, is all there is to go on after a sanitizer's trap.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    std::printf("Crashed with code %08lx at %p\n", crash->ExceptionRecord->ExceptionCode,
                crash->ExceptionRecord->ExceptionAddress);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(ReportCrash);
    testing::InitGoogleTest(&argc, argv);

    constexpr std::string_view kFileSwitch = "--file=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(kFileSwitch))
        GTEST_FLAG_SET(filter, FilterForFile(argv[1] + kFileSwitch.size()));

    const vexo::TMainThread mainThread;
    const int result = RUN_ALL_TESTS();
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? result : 1;
}
