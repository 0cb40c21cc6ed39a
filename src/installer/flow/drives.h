#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexo {

// The computer's fixed drives at one moment. Removable and network drives take neither the download nor the product.
class TDrives {
public:
    struct TDrive {
        std::wstring Name; // "C:"
        std::int64_t FreeBytes = 0;
    };

    explicit TDrives(std::vector<TDrive> drives) : FDrives(std::move(drives)) {}
    static TDrives Measure();

    bool IsFixed(std::wstring_view path) const { return HasRoom(path, 0); }
    bool HasRoom(std::wstring_view path, std::int64_t bytes) const;

    // The path itself when its drive has room, else the same path on the first drive that has; nothing when none has.
    std::optional<std::wstring> FindRoom(std::wstring_view path, std::int64_t bytes) const;

private:
    std::vector<TDrive> FDrives;
};

} // namespace vexo
