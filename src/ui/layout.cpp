#include "ui/layout.h"

#include "ui/property.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vexo {
namespace {

int Limited(int value, int minimum, int maximum) {
    if (maximum > 0 && value > maximum)
        return maximum;
    return minimum > 0 ? std::max(value, minimum) : value;
}

} // namespace

TAnchors AnchorsOf(TAlign align) {
    using enum TAnchorKind;
    switch (align) {
    case TAlign::alTop: return {akLeft, akTop, akRight};
    case TAlign::alBottom: return {akLeft, akRight, akBottom};
    case TAlign::alLeft: return {akLeft, akTop, akBottom};
    case TAlign::alRight: return {akTop, akRight, akBottom};
    case TAlign::alClient: return {akLeft, akTop, akRight, akBottom};
    default: return {akLeft, akTop};
    }
}

TRect KeptInside(const TRect& area, const TRect& limits) {
    const TPoint corner(std::max(std::min(area.left, limits.right - area.Width()), limits.left),
                        std::max(std::min(area.top, limits.bottom - area.Height()), limits.top));
    return {corner, area.Size()};
}

const TPropertyTable& TMargins::Properties() const {
    using T = TMargins;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TMargins", TPersistent::Properties())
        .Add(L"Left", &T::Left, &T::SetLeft).StoredIf([](const T& m) { return m.FLeft != m.FDefault; })
        .Add(L"Top", &T::Top, &T::SetTop).StoredIf([](const T& m) { return m.FTop != m.FDefault; })
        .Add(L"Right", &T::Right, &T::SetRight).StoredIf([](const T& m) { return m.FRight != m.FDefault; })
        .Add(L"Bottom", &T::Bottom, &T::SetBottom).StoredIf([](const T& m) { return m.FBottom != m.FDefault; });
    // clang-format on
    return table;
}

void TMargins::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TMargins*>(source))
        SetBounds(other->FLeft, other->FTop, other->FRight, other->FBottom);
    else
        TPersistent::Assign(source);
}

void TMargins::SetBounds(int left, int top, int right, int bottom) {
    auto sides = std::tie(FLeft, FTop, FRight, FBottom);
    if (sides == std::tie(left, top, right, bottom))
        return;
    sides = std::tie(left, top, right, bottom);
    OnChange(*this);
}

TRect TMargins::Inside(const TRect& area) const {
    return TRect(area.left + FLeft, area.top + FTop, area.right - FRight, area.bottom - FBottom);
}

TRect TMargins::Around(const TRect& area) const {
    return TRect(area.left - FLeft, area.top - FTop, area.right + FRight, area.bottom + FBottom);
}

TSize TSizeLimits::Clamp(TSize size) const {
    return {Limited(size.cx, MinWidth, MaxWidth), Limited(size.cy, MinHeight, MaxHeight)};
}

const TPropertyTable& TSizeConstraints::Properties() const {
    using T = TSizeConstraints;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TSizeConstraints", TPersistent::Properties())
        .Add(L"MaxHeight", &T::MaxHeight, &T::SetMaxHeight)
        .Add(L"MaxWidth", &T::MaxWidth, &T::SetMaxWidth)
        .Add(L"MinHeight", &T::MinHeight, &T::SetMinHeight)
        .Add(L"MinWidth", &T::MinWidth, &T::SetMinWidth);
    // clang-format on
    return table;
}

void TSizeConstraints::SetMinWidth(int width) {
    SetLimit(&TSizeLimits::MinWidth, width, &TSizeLimits::MinWidth, &TSizeLimits::MaxWidth);
}

void TSizeConstraints::SetMinHeight(int height) {
    SetLimit(&TSizeLimits::MinHeight, height, &TSizeLimits::MinHeight, &TSizeLimits::MaxHeight);
}

void TSizeConstraints::SetMaxWidth(int width) {
    SetLimit(&TSizeLimits::MaxWidth, width, &TSizeLimits::MinWidth, &TSizeLimits::MaxWidth);
}

void TSizeConstraints::SetMaxHeight(int height) {
    SetLimit(&TSizeLimits::MaxHeight, height, &TSizeLimits::MinHeight, &TSizeLimits::MaxHeight);
}

void TSizeConstraints::SetLimit(int TSizeLimits::*limit, int value, int TSizeLimits::*minimum,
                                int TSizeLimits::*maximum) {
    value = std::max(value, 0);
    if (std::exchange(FLimits.*limit, value) == value)
        return;
    if (FLimits.*maximum > 0 && FLimits.*minimum > FLimits.*maximum)
        FLimits.*minimum = FLimits.*maximum = value;
    OnChange(*this);
}

void TSizeConstraints::AssignTo(TPersistent& destination) const {
    auto* other = dynamic_cast<TSizeConstraints*>(&destination);
    if (!other)
        return TPersistent::AssignTo(destination);
    if (std::exchange(other->FLimits, FLimits) != FLimits)
        other->OnChange(*other);
}

} // namespace vexo
