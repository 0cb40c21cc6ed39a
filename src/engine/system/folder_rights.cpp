#include "engine/system/folder_rights.h"

#include "base/os_error.h"

#include <sddl.h>

#include <array>

namespace vexo {
namespace {

bool IsRunningUser(PSID account) {
    struct {
        TOKEN_USER Token;
        std::array<BYTE, SECURITY_MAX_SID_SIZE> RoomForSid;
    } user{};
    TKernelHandle token;
    DWORD size = 0;
    return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()) &&
           GetTokenInformation(token.Get(), TokenUser, &user, sizeof user, &size) &&
           EqualSid(account, user.Token.User.Sid);
}

bool IsTrusted(PSID account) {
    return IsWellKnownSid(account, WinBuiltinAdministratorsSid) || IsWellKnownSid(account, WinLocalSystemSid) ||
           IsRunningUser(account);
}

bool IsHarmless(ACE_HEADER& entry) {
    if (entry.AceType != ACCESS_ALLOWED_ACE_TYPE)
        return entry.AceType == ACCESS_DENIED_ACE_TYPE;
    constexpr ACCESS_MASK kReading = FILE_GENERIC_READ | FILE_EXECUTE | GENERIC_READ | GENERIC_EXECUTE;
    auto& grant = reinterpret_cast<ACCESS_ALLOWED_ACE&>(entry);
    // "Creator owner" stands for whoever makes a file there, which takes a right of its own.
    return !(grant.Mask & ~kReading) || IsTrusted(&grant.SidStart) ||
           IsWellKnownSid(&grant.SidStart, WinCreatorOwnerSid);
}

} // namespace

TSecurityDescriptor ProtectedFolderRights() {
    TSecurityDescriptor rights;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"O:BAD:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)(A;OICI;FRFX;;;BU)", SDDL_REVISION_1, rights.Put(), nullptr))
        throw EOSError(L"Cannot describe a folder's rights");
    return rights;
}

bool OnlyTrustedCanWrite(PSECURITY_DESCRIPTOR rights) {
    PSID owner = nullptr;
    PACL list = nullptr;
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    if (!GetSecurityDescriptorOwner(rights, &owner, &defaulted) || !owner || !IsTrusted(owner))
        return false;
    // Without a list, everyone may do everything.
    if (!GetSecurityDescriptorDacl(rights, &present, &list, &defaulted) || !present || !list)
        return false;

    for (DWORD index = 0; index < list->AceCount; ++index) {
        void* entry = nullptr;
        if (!GetAce(list, index, &entry) || !IsHarmless(*static_cast<ACE_HEADER*>(entry)))
            return false;
    }
    return true;
}

} // namespace vexo
