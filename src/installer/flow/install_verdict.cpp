#include "installer/flow/install_verdict.h"

#include "installer/product.h"

namespace vexo {
namespace {

constexpr const wchar_t* kValueName = L"InstallFinished";

} // namespace

TInstallVerdict::TInstallVerdict() : FOld(Read()) {
    FOldRemains = FOld && RegDeleteKeyValueW(HKEY_CURRENT_USER, kProductKey, kValueName) != ERROR_SUCCESS;
}

TInstallVerdict::~TInstallVerdict() {
    if (FOld && !Read()) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kProductKey, kValueName, FOld->Type, FOld->Data.data(),
                        static_cast<DWORD>(FOld->Data.size()));
    }
}

bool TInstallVerdict::IsInstallFinished() const {
    const TValue success{REG_DWORD, {1, 0, 0, 0}};
    return Read() == success && !(FOldRemains && FOld == success);
}

// As stored, whatever its type, so that it can be put back unchanged.
std::optional<TInstallVerdict::TValue> TInstallVerdict::Read() {
    TValue value;
    DWORD size = 0;
    const auto query = [&](void* data) {
        return RegGetValueW(HKEY_CURRENT_USER, kProductKey, kValueName, RRF_RT_ANY | RRF_NOEXPAND, &value.Type, data,
                            &size) == ERROR_SUCCESS;
    };
    if (!query(nullptr))
        return std::nullopt;
    value.Data.resize(size);
    if (!query(value.Data.data()))
        return std::nullopt;
    value.Data.resize(size);
    return value;
}

} // namespace vexo
