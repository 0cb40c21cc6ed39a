#include "imaging/drawing/replacements.h"
#include "imaging/patching/api_hooks.h"
#include "imaging/patching/code_memory.h"
#include "imaging/patching/detour.h"
#include "imaging/patching/import_patch.h"
#include "imaging/startup.h"
#include "ui/graphics/color.h"
#include "ui/graphics/patchable.h"
#include "ui/graphics/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vexo {
namespace {

// Twins, and shorter than a jump, as an optimiser would leave them.
VEXO_PATCHABLE int Target() {
    return 1;
}

VEXO_PATCHABLE int Twin() {
    return 1;
}

int Replacement() {
    return 2;
}

template <typename TFunction>
void* AddressOf(TFunction& function) {
    return reinterpret_cast<void*>(&function);
}

TEST(Detour, RedirectsOnlyItsTargetAndOnlyWhileItLives) {
    {
        const TDetour detour(Target, Replacement);
        EXPECT_EQ(Target(), 2);
        EXPECT_EQ(Twin(), 1);
    }
    EXPECT_EQ(Target(), 1);
}

TEST(Detour, RefusesASecondDetourAndUnreadableCode) {
    const TDetour detour(Target, Replacement);
    try {
        Rd_Hook(AddressOf(Target), AddressOf(Twin));
        ADD_FAILURE();
    } catch (const EAssertionFailed& error) {
        EXPECT_TRUE(error.Message().starts_with(L"Rd_Hook: already hook? jump=E9, dest=")) << error.what();
    }
    EXPECT_EQ(Target(), 2);

    TRdHookRec none = Rd_Hook(nullptr, AddressOf(Twin));
    EXPECT_EQ(none.Address, nullptr);
    Rd_UnhookRec(none);
}

TEST(CodeMemory, ARangeIsBadWhenAnyOfItsPagesIs) {
    constexpr std::size_t kPage = 4096;
    auto* pages = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, 3 * kPage, MEM_COMMIT, PAGE_READWRITE));
    const TScopeExit release([&] { VirtualFree(pages, 0, MEM_RELEASE); });
    DWORD old = 0;
    VirtualProtect(pages + kPage, kPage, PAGE_READONLY, &old);
    VirtualProtect(pages + 2 * kPage, kPage, PAGE_NOACCESS, &old);

    MEMORY_BASIC_INFORMATION region{};
    EXPECT_FALSE(IsBadMemRange(pages, 2 * kPage, region));
    EXPECT_TRUE(IsBadMemRange(pages + 2 * kPage - 1, 2, region));
    EXPECT_TRUE(IsBadMemRange(nullptr, 1, region));
}

UINT WINAPI FixedBlinkTime() {
    return 12345;
}

// Each call reads the import anew, which an optimiser need not do within one function.
VEXO_PATCHABLE UINT BlinkTime() {
    return GetCaretBlinkTime();
}

TEST(ImportPatch, RedirectsAnImportWhateverTheCaseOfItsName) {
    const UINT real = BlinkTime();
    {
        const TPatchedImports patched("USER32.DLL", {TImportPatch::Of("getcaretblinktime", FixedBlinkTime)});
        EXPECT_EQ(patched.Count(), 1);
        EXPECT_EQ(BlinkTime(), 12345U);
    }
    EXPECT_EQ(BlinkTime(), real);
}

TEST(ImportPatch, LeavesAloneWhatIsNotImported) {
    TImportPatch patches[] = {TImportPatch::Of("GetCaretBlink", FixedBlinkTime), {"GetCaretBlinkTime"}};
    EXPECT_EQ(RdApiHook(nullptr, "user32.dll", patches), 0);
    EXPECT_EQ(patches[0].Previous, nullptr);
    EXPECT_EQ(RdApiHook(reinterpret_cast<HMODULE>(TModuleChoice::Packages), "user32.dll", patches), -1);
    EXPECT_TRUE(FindDllFromIAT(nullptr, "Gdi32.dll"));
    EXPECT_FALSE(FindDllFromIAT(nullptr, "gdi32"));
}

// What the import table holds: patch the entry, and put back what was there.
void* ImportedAs(const char* dll, const char* name) {
    TImportPatch probe = TImportPatch::Of(name, Replacement);
    RdApiHook(nullptr, dll, {&probe, 1});
    TImportPatch undo{name, probe.Previous};
    RdApiHook(nullptr, dll, {&undo, 1});
    return probe.Previous;
}

TEST(ImagingStartup, PatchesEighteenImportsAndSixRoutinesAndUndoesIt) {
    const struct {
        const char* Dll;
        const char* Name;
        void* Replacement;
    } imports[] = {
        {"user32.dll", "FillRect", AddressOf(Rd_FillRect)},
        {"user32.dll", "FrameRect", AddressOf(Rd_FrameRect)},
        {"user32.dll", "DrawEdge", AddressOf(Rd_DrawEdge)},
        {"user32.dll", "DrawFrameControl", AddressOf(Rd_DrawFrameControl)},
        {"user32.dll", "DrawTextW", AddressOf(Rd_DrawTextW)},
        {"user32.dll", "DrawTextExW", AddressOf(Rd_DrawTextExW)},
        {"user32.dll", "DrawIconEx", AddressOf(Rd_DrawIconEx)},
        {"gdi32.dll", "StretchBlt", AddressOf(Rd_StretchBlt)},
        {"gdi32.dll", "SetPixel", AddressOf(Rd_SetPixel)},
        {"gdi32.dll", "BitBlt", AddressOf(Rd_BitBlt)},
        {"gdi32.dll", "Rectangle", AddressOf(Rd_Rectangle)},
        {"gdi32.dll", "LineTo", AddressOf(Rd_LineTo)},
        {"gdi32.dll", "Polyline", AddressOf(Rd_Polyline)},
        {"gdi32.dll", "Ellipse", AddressOf(Rd_Ellipse)},
        {"gdi32.dll", "RoundRect", AddressOf(Rd_RoundRect)},
        {"gdi32.dll", "TextOutW", AddressOf(Rd_TextOutW)},
        {"gdi32.dll", "ExtTextOutW", AddressOf(Rd_ExtTextOutW)},
        {"comctl32.dll", "ImageList_DrawEx", AddressOf(Rd_ImageList_DrawEx)},
    };
    const auto countJumps = [] {
        return std::ranges::count_if(std::array{AddressOf(PictureDefineProperties), AddressOf(PictureLoadFromFile),
                                                AddressOf(GetColorValues), AddressOf(ColorToIdent),
                                                AddressOf(IdentToColor), AddressOf(ColorToRGB)},
                                     [](void* code) { return *static_cast<volatile std::uint8_t*>(code) == 0xE9; });
    };

    {
        const TImagingStartup imaging;
        InstallApiHooks();
        EXPECT_EQ(countJumps(), 6);
        for (const auto& [dll, name, replacement] : imports)
            EXPECT_EQ(ImportedAs(dll, name), replacement) << name;
    }
    EXPECT_EQ(countJumps(), 0);
    for (const auto& [dll, name, replacement] : imports)
        EXPECT_EQ(ImportedAs(dll, name), AddressOf(*GetProcAddress(GetModuleHandleA(dll), name))) << name;
}

} // namespace
} // namespace vexo
