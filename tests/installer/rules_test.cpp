#include "base/files.h"
#include "base/program.h"
#include "engine/system/folders.h"
#include "installer/flow/install_folder.h"
#include "installer/flow/progress_rules.h"
#include "installer/flow/setup_command.h"
#include "installer/flow/setup_process.h"
#include "installer/startup/dpi_awareness.h"
#include "installer/startup/launch.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

TEST(Dpi, WindowsStretchesTheWindowOnlyWhereItStillFits) {
    const std::pair<TScreenFacts, bool> cases[] = {
        {{true, 96, {1366, 768}, {1366, 728}}, false},    {{true, 96, {1280, 720}, {1280, 680}}, true},
        {{true, 144, {1280, 720}, {1280, 680}}, false},   {{true, 144, {1024, 640}, {1024, 600}}, true},
        {{true, 192, {768, 1366}, {768, 1326}}, false},   {{true, 192, {960, 540}, {960, 500}}, true},
        {{false, 120, {1920, 1080}, {1920, 1040}}, true},
    };
    for (const auto& [facts, aware] : cases)
        EXPECT_EQ(ShouldBeDpiAware(facts), aware) << facts.Screen.cx << " at " << facts.AppliedDpi;
}

TEST(Launch, OnlyTheFirstOfEachSwitchCounts) {
    const std::wstring existing = ProgramPath();
    EXPECT_EQ(ParseInnoSetupParam(TTexts{L"x", L"/innosetup", existing}), existing);
    EXPECT_EQ(ParseInnoSetupParam(TTexts{L"/InnoSetup", L"C:\\missing.exe", L"/InnoSetup", existing}), std::nullopt);
    EXPECT_EQ(ParseInnoSetupParam(TTexts{L"/InnoSetup"}), std::nullopt);
    EXPECT_EQ(GetInsurParam(TTexts{L"/INSUR=a", L"x/insur=b", L"/insur=c"}), L"x/insur=b");
}

TEST(Launch, APartnersTagKeepsOffersAway) {
    const std::wstring file = MakeScratchFolder() + L"tagged.exe";
    const auto offersWith = [&](char padding, const std::string& tag) {
        SaveFile(file, AsBytes(std::string(600, padding) + tag));
        return TagAllowsOffers(ReadInstallerTag(file));
    };
    EXPECT_FALSE(offersWith(' ', R"([||{"a_aid":"partner"}||])"));
    EXPECT_TRUE(offersWith(' ', R"([||{"a_aid":"en_seo"}||])"));
    EXPECT_TRUE(offersWith(' ', R"([||{"other":"partner"}||])"));
    EXPECT_TRUE(offersWith('\0', R"([||{"a_aid":"partner"}||])"));
}

TEST(Launch, NeedsA64BitWindows7) {
    EXPECT_TRUE(IsSupportedWindows({6, 1}, true));
    EXPECT_FALSE(IsSupportedWindows({6, 0, 6002}, true));
    EXPECT_FALSE(IsSupportedWindows({10, 0}, false));
}

TEST(InstallFolder, MovesToTheFirstDriveWithRoom) {
    const TDrives drives({{L"C:", 99}, {L"D:", 100}, {L"E:", 500}});
    EXPECT_EQ(drives.FindRoom(LR"(c:\App\)", 99), LR"(c:\App\)");
    EXPECT_EQ(drives.FindRoom(LR"(c:\App\)", 100), LR"(D:\App\)");
    EXPECT_EQ(drives.FindRoom(LR"(c:\App\)", 501), std::nullopt);
}

TEST(InstallFolder, TakesRootedPathsOnFixedDrives) {
    const TDrives drives({{L"D:", 0}});
    for (const auto* path : {LR"(D:\Games)", LR"(d:\a.b\)", L"D:", LR"(D:\)"})
        EXPECT_TRUE(IsAcceptableFolder(path, drives)) << path;
    for (const auto* path :
         {L"D:Games", L"D:G", LR"(E:\Games)", LR"(\\server\share)", LR"(D:\a"b)", LR"(D:\a;b)", L"Games", L""})
        EXPECT_FALSE(IsAcceptableFolder(path, drives)) << path;

    EXPECT_EQ(TrimPathParts(LR"( D:\ Program Files \x )"), LR"(D:\Program Files\x)");
    EXPECT_EQ(WithProductFolder(LR"(D:\Games)"), LR"(D:\Games\Vexo Screen Recorder\)");
    EXPECT_EQ(WithProductFolder(LR"(D:\vexo screen recorder)"), LR"(D:\vexo screen recorder\)");
}

TEST(InstallFolder, AnEditIsCutOnlyAtWhatItBroughtIn) {
    EXPECT_EQ(CutAtRefusedCharacter(LR"(C:\a)", LR"(C:\a1.5\b)"), LR"(C:\a1)");
    EXPECT_EQ(CutAtRefusedCharacter(LR"(C:\v1.5\)", LR"(C:\v1.5\b)"), LR"(C:\v1.5\b)");
    EXPECT_EQ(CutAtRefusedCharacter(LR"(C:\v1.5\)", LR"(D:\v1.5\)"), LR"(D:\v1.5\)");
    EXPECT_EQ(CutAtRefusedCharacter(LR"(C:\v1.5\)", LR"(C:\v1.5\x|y)"), LR"(C:\v1.5\x)");
}

TEST(SetupCommand, OrdinaryValuesGiveTheAgreedText) {
    EXPECT_EQ(DownloadedSetupSwitches({LR"(C:\A B\)", false, false}),
              LR"(/VerySilent /DIR="C:\A B\" /UNINSTALL /INSTALLER /NORESTART /TASKS="" /DoNotWirteInsur)");
    EXPECT_EQ(LocalSetupSwitches({LR"(C:\A\)", true, true}, L"/insur=ad1"),
              LR"(/VerySilent /DIR="C:\A\" /UNINSTALL /INSTALLER /NORESTART /insur=ad1 /TASKS="desktopicon")"
              L" /CreateTaskbar");
}

TEST(SetupCommand, HostileValuesAddNoSwitch) {
    const std::pair<const wchar_t*, const wchar_t*> campaigns[] = {
        {L"/insur=a /LOADINF=x", L"/insur=a /LOADINF=x"},
        {L"/insur=a\"\t/LOADINF=x", L"/insur=a/LOADINF=x"},
        {L"/LOADINF=x/insur=a", L"/insur=a"},
    };
    for (const auto& [given, received] : campaigns) {
        EXPECT_EQ(SplitCommandLine(LocalSetupSwitches({LR"(C:\a" /LOADINF="x\)", false, false}, given)),
                  (TTexts{L"/VerySilent", LR"(/DIR=C:\a /LOADINF=x\)", L"/UNINSTALL", L"/INSTALLER", L"/NORESTART",
                          received, L"/TASKS="}));
    }
}

TEST(SetupFile, OnlyAWholeProgramCounts) {
    const auto kindOf = [](const TBytes& bytes) {
        TMemoryStream file(bytes);
        return GetExeKind(file);
    };
    TBytes program = LoadFile(ProgramPath());
    EXPECT_EQ(kindOf(program), TExeKind::Program);
    EXPECT_EQ(kindOf(LoadFile(GetSystemDir() + L"\\version.dll")), TExeKind::Library);
    EXPECT_EQ(kindOf({program.begin(), program.begin() + 4095}), TExeKind::None);
    program[63] = 0x80; // the headers' offset, now negative
    EXPECT_EQ(kindOf(program), TExeKind::None);
}

TEST(Progress, TheBarFollowsTheDownloadThenCreepsForHalfAMinute) {
    EXPECT_EQ(DownloadPosition(0), 50);
    EXPECT_EQ(DownloadPosition(100), 6700);
    EXPECT_EQ(DownloadPercent(50), 33);
    EXPECT_EQ(PlanBarMove(6700, 10000, 600).Steps, 198);
    EXPECT_EQ(PlanBarMove(6800, 6700, 600).Steps, 0);

    int ticks = 0;
    std::chrono::milliseconds time{};
    for (int position = 6700; InstallTickInterval(position) < 1s; position += kInstallTickStep, ++ticks)
        time += InstallTickInterval(position);
    EXPECT_EQ(ticks, 170);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(time), 32s);

    EXPECT_EQ(ProgressLabel(L"German", L"Installation", 7), L"Installation: 7%");
    EXPECT_EQ(ProgressLabel(L"Arabic", L"unused", 7), L"%تثبيت: 7");
}

} // namespace
} // namespace vexo
