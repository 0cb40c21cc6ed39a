#include "base/encoding.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_pump.h"
#include "base/path.h"
#include "base/program.h"
#include "base/text.h"
#include "engine/system/com_apartment.h"
#include "engine/system/desktop_shell.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vexo {
namespace {

TTexts Sorted(TTexts texts) {
    std::ranges::sort(texts);
    return texts;
}

// What the browser stand-in records of its starts (tools/stand_ins/records.h), in any order.
TTexts Recorded(const std::wstring& record) {
    const std::wstring path = L"C:\\StandIns\\browser." + record;
    return Sorted(FileExists(path) ? SplitLines(FromUtf8(AsChars(LoadFile(path)))) : TTexts());
}

TEST(DesktopShell, StartsAsTheUserWhereItAnswersAndFromHereWhereNot) {
    const TComApartment apartment;
    const TComPtr<IShellDispatch2> desktop = FindDesktopShell();
    ASSERT_TRUE(desktop) << "Wine's Explorer answers as that of Windows does";

    const std::wstring browser = BuildPath(L"stand_ins/Browser.exe");
    const TShellOpenOptions options{.Folder = MakeScratchFolder(), .Parameters = L"https://www.vexo.localhost/eula"};
    EXPECT_TRUE(ShellExecuteAsUser(browser, options, desktop.Get()));
    EXPECT_TRUE(ShellExecuteAsUser(browser, options, nullptr));

    ASSERT_TRUE(PumpUntil([] { return Recorded(L"log").size() == 2; }, kPatience));
    const std::wstring start = Format(L"\"%s\" https://www.vexo.localhost/eula", browser);
    EXPECT_EQ(Recorded(L"log"), TTexts(2, start));
    // Explorer started one, with the user's rights on Windows; the other is this elevated program's own.
    EXPECT_EQ(Recorded(L"starters"), Sorted({L"explorer.exe", ExtractFileName(ProgramPath())}));
}

} // namespace
} // namespace vexo
