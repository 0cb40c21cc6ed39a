#pragma once

#include "ui/custom_control.h"

#include <string>
#include <string_view>

namespace vexo {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

constexpr std::wstring_view EnumNames(TBevelCut) {
    return L"bvNone bvLowered bvRaised";
}

// A container with a colour, a bevel and a centred caption. With csParentBackground it fills nothing.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* owner);

    const TPropertyTable& Properties() const override;

    std::wstring Caption() const { return Text(); }
    void SetCaption(std::wstring_view caption) { SetText(caption); }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    // Whether a change of size repaints all of it, as it does at first.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool full) { FFullRepaint = full; }

    void SetParentBackground(bool fromParent) override;

protected:
    void Paint() override;
    void Resize() override;
    void AdjustClientRect(TRect& area) const override;
    void TextChanged() override { Invalidate(); }

private:
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    bool FFullRepaint = true;
};

} // namespace vexo
