#include "imaging/drawing/real_gdi.h"

#include "base/system_library.h"

namespace vexo {

const TRealGdi& RealGdi() {
    static const TRealGdi routines = [] {
        const HMODULE gdi = LoadSystemLibrary(L"gdi32.dll");
        const HMODULE user = LoadSystemLibrary(L"user32.dll");
        return TRealGdi{FindEntryPoint<decltype(BitBlt)>(gdi, "BitBlt"),
                        FindEntryPoint<decltype(StretchBlt)>(gdi, "StretchBlt"),
                        FindEntryPoint<decltype(FillRect)>(user, "FillRect"),
                        FindEntryPoint<decltype(DrawIconEx)>(user, "DrawIconEx")};
    }();
    return routines;
}

} // namespace vexo
