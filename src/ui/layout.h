#pragma once

// What a control says about its place in its parent.

#include "ui/enum_set.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

#include <string_view>

namespace vexo {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TEnumSet<TAnchorKind>;

constexpr std::wstring_view EnumNames(TAlign) {
    return L"alNone alTop alBottom alLeft alRight alClient alCustom";
}

constexpr std::wstring_view EnumNames(TAnchorKind) {
    return L"akLeft akTop akRight akBottom";
}

// The edges of the parent that a control with this alignment sticks to.
TAnchors AnchorsOf(TAlign align);

// Moves a rectangle into the limits. Of one that is too large, the top left corner stays in.
TRect KeptInside(const TRect& area, const TRect& limits);

// The free space around a control, or inside a container's edges.
class TMargins : public TPersistent {
public:
    explicit TMargins(int all) : FDefault(all), FLeft(all), FTop(all), FRight(all), FBottom(all) {}

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    void SetLeft(int left) { SetBounds(left, FTop, FRight, FBottom); }
    void SetTop(int top) { SetBounds(FLeft, top, FRight, FBottom); }
    void SetRight(int right) { SetBounds(FLeft, FTop, right, FBottom); }
    void SetBottom(int bottom) { SetBounds(FLeft, FTop, FRight, bottom); }
    void SetBounds(int left, int top, int right, int bottom);

    TRect Inside(const TRect& area) const;
    TRect Around(const TRect& area) const;

    TNotifyEvent OnChange;

private:
    int FDefault;
    int FLeft;
    int FTop;
    int FRight;
    int FBottom;
};

// 0 is no limit.
struct TSizeLimits {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;

    TSize Clamp(TSize size) const;
    bool operator==(const TSizeLimits&) const = default;
};

// A control's size limits. A minimum and a maximum that would cross move together.
class TSizeConstraints : public TPersistent {
public:
    const TPropertyTable& Properties() const override;

    const TSizeLimits& Limits() const { return FLimits; }
    int MinWidth() const { return FLimits.MinWidth; }
    int MinHeight() const { return FLimits.MinHeight; }
    int MaxWidth() const { return FLimits.MaxWidth; }
    int MaxHeight() const { return FLimits.MaxHeight; }
    void SetMinWidth(int width);
    void SetMinHeight(int height);
    void SetMaxWidth(int width);
    void SetMaxHeight(int height);

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent& destination) const override;

private:
    void SetLimit(int TSizeLimits::*limit, int value, int TSizeLimits::*minimum, int TSizeLimits::*maximum);

    TSizeLimits FLimits;
};

} // namespace vexo
