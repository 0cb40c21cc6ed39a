#include "engine/system/com_apartment.h"

#include "base/win32.h"

#include <objbase.h>

namespace vexo {
namespace {

bool SetComSecurity() {
    constexpr LONG kLetComChooseServices = -1;
    return SUCCEEDED(CoInitializeSecurity(nullptr, kLetComChooseServices, nullptr, nullptr,
                                          RPC_C_AUTHN_LEVEL_PKT_PRIVACY, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                                          EOAC_NONE, nullptr));
}

} // namespace

TComApartment::TComApartment()
    : FEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))),
      FComReady(FEntered && IsTaskScheduler2Available(GetReportedOSVersion()) && SetComSecurity()) {}

TComApartment::~TComApartment() {
    if (FEntered)
        CoUninitialize();
}

bool IsTaskScheduler2Available(const TOSVersion& version) {
    return (version.Major == 6 && version.Minor <= 4) || version.Major == 10;
}

} // namespace vexo
