#pragma once

#include "base/win32.h"

#include "base/exception.h"
#include "base/handle.h"
#include "base/scope.h"
#include "base/text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

enum class TRegDataType { Unknown, String, ExpandString, Integer, Binary };

DWORD DataTypeToRegType(TRegDataType type);
TRegDataType RegTypeToDataType(DWORD type);

inline constexpr std::wstring_view kUninstallKeys = LR"(\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\)";

// A root key and one current key below it, for one thread. Opening, deleting and asking answer false when they fail;
// reading and writing values throw ERegistryException.
//
// Add KEY_WOW64_64KEY to the access mask for the 64-bit view. Without it the view is the 32-bit one, in either build.
class TRegistry : TPinned {
public:
    enum class TTextForm { Plain, Export };

    // The root stays the caller's.
    explicit TRegistry(HKEY rootKey = HKEY_CURRENT_USER, REGSAM access = KEY_ALL_ACCESS)
        : FRootKey(rootKey), FAccess(access) {}
    ~TRegistry() { CloseKey(); }

    void SetRootKey(HKEY rootKey);
    REGSAM Access() const { return FAccess; }
    void SetAccess(REGSAM access) { FAccess = access; }
    // Without lazy writing, a key is flushed to the disk when it is closed.
    void SetLazyWrite(bool lazy) { FLazyWrite = lazy; }
    const std::wstring& CurrentPath() const { return FCurrentPath; }

    // A path that begins with a backslash starts at the root, any other at the current key if there is one.
    bool OpenKey(std::wstring_view key, bool canCreate);
    // Lowers the access mask to the read access that it got; the view stays.
    bool OpenKeyReadOnly(std::wstring_view key);
    void CloseKey();

    // Leaves out "Wow6432Node".
    TTexts GetKeyNames() const;

    bool ValueExists(const std::wstring& name) const;
    TRegDataType GetDataType(const std::wstring& name) const;
    // In bytes; nothing for a missing value.
    std::optional<std::size_t> GetDataSize(const std::wstring& name) const;
    bool DeleteValue(const std::wstring& name);

    // Empty for a missing value.
    std::wstring ReadString(const std::wstring& name) const;
    // Of a 32-bit value, which counts as signed, or a 64-bit one.
    std::int64_t ReadInt64(const std::wstring& name) const;
    bool ReadBool(const std::wstring& name) const { return ReadInt64(name) != 0; }
    // Gives the number of bytes copied.
    std::size_t ReadBinaryData(const std::wstring& name, std::span<std::uint8_t> buffer) const;
    // Any value: a text as it is, an integer as "42" or "dword:0000002A", all else as "01,0A" or "hex:01,0A".
    std::wstring ReadValueAsText(const std::wstring& name, TTextForm form = TTextForm::Plain) const;

    void WriteString(const std::wstring& name, std::wstring_view value);
    void WriteInteger(const std::wstring& name, std::int32_t value);
    void WriteBool(const std::wstring& name, bool value) { WriteInteger(name, value ? 1 : 0); }

private:
    bool Open(std::wstring_view key, REGSAM access, bool canCreate);

    HKEY FRootKey;
    REGSAM FAccess;
    bool FLazyWrite = true;
    TUniqueHandle<HKEY, RegCloseKey> FCurrentKey;
    std::wstring FCurrentPath;
};

// One text from the 32-bit view; empty when the key or the value is missing or cannot be read.
std::wstring ReadRegistryString(HKEY rootKey, std::wstring_view key, const std::wstring& name);

} // namespace vexo
