// The tables of the two scroll bars and their images, which publish many of the same properties.

#include "skin/controls/rd_scroll_bar.h"
#include "skin/controls/scroll_bar_ex.h"
#include "skin/controls/scroll_bar_images.h"
#include "ui/property.h"

#include <string>
#include <type_traits>

namespace vexo {
namespace {

using TBar = TRdScrollBarEx;

template <typename T>
auto& BarOf(T& object) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, TBar>)
        return object;
    else
        return object.Bar();
}

template <typename T, typename V, typename TClass>
void AddOfBar(TProperties<T>& table, const wchar_t* name, V (TClass::*get)() const, void (TBar::*set)(V),
              V defaultValue = {}) {
    table
        .Add(
            name, [get](const T& object) { return (BarOf(object).*get)(); },
            [set](T& object, V value) { (BarOf(object).*set)(value); })
        .Default(defaultValue);
}

template <typename T>
TProperties<T> WithSwitches(const wchar_t* className, const TPropertyTable& base) {
    TProperties<T> table(className, base);
    AddOfBar(table, L"AutoArrow", &TBar::AutoArrow, &TBar::SetAutoArrow, true);
    AddOfBar(table, L"AllowArrow", &TBar::AllowArrow, &TBar::SetAllowArrow, true);
    AddOfBar(table, L"AutoSize", &TBar::AutoSize, &TBar::SetAutoSize, true);
    AddOfBar(table, L"AutoHide", &TBar::AutoHide, &TBar::SetAutoHide);
    AddOfBar(table, L"AutoCenter", &TBar::AutoCenter, &TBar::SetAutoCenter, true);
    return table;
}

template <typename T>
TProperties<T> ScrollBarProperties(const wchar_t* className, const TPropertyTable& base) {
    TProperties<T> table = WithSwitches<T>(className, base);
    AddOfBar(table, L"Kind", &TBar::Kind, &TBar::SetKind, TScrollBarKind::sbVertical);
    AddOfBar(table, L"Max", &TBar::Max, &TBar::SetMax, TScrollRange().Max);
    AddOfBar(table, L"Min", &TBar::Min, &TBar::SetMin);
    AddOfBar(table, L"PageSize", &TBar::PageSize, &TBar::SetPageSize);
    AddOfBar(table, L"Position", &TBar::Position, &TBar::SetPosition);
    AddOfBar(table, L"LargeChange", &TBar::LargeChange, &TBar::SetLargeChange);
    AddOfBar(table, L"SmallChange", &TBar::SmallChange, &TBar::SetSmallChange);
    // clang-format off
    table.Object(L"AllSkinImage", [](T& object) -> TPersistent& { return BarOf(object).AllSkinImage(); })
        .Event(L"OnChange", &T::OnChange)
        .Event(L"OnScroll", &T::OnScroll)
        .Event(L"OnTrackEnd", &T::OnTrackEnd);
    // clang-format on
    return table;
}

} // namespace

const TPropertyTable& TRdScrollBarImages::Properties() const {
    using T = TRdScrollBarImages;
    // Rows without a value, on which a form designer hangs its copy and paste commands.
    const auto command = [](const T&) { return std::wstring(); };
    // clang-format off
    static const TPropertyTable table = WithSwitches<T>(L"TRdScrollBarImages", TPersistent::Properties())
        .Object(L"BtnLeft", &T::BtnLeft)
        .Object(L"BtnLeftHot", &T::BtnLeftHot)
        .Object(L"BtnRight", &T::BtnRight)
        .Object(L"BtnRightHot", &T::BtnRightHot)
        .Object(L"ScrollBgTop", &T::ScrollBgTop)
        .Object(L"ScrollBg", &T::ScrollBg)
        .Object(L"ScrollBgBottom", &T::ScrollBgBottom)
        .Object(L"TrackTop", &T::TrackTop)
        .Object(L"TrackTopHot", &T::TrackTopHot)
        .Object(L"TrackCenter", &T::TrackCenter)
        .Object(L"TrackCenterHot", &T::TrackCenterHot)
        .Object(L"TrackBottom", &T::TrackBottom)
        .Object(L"TrackBottomHot", &T::TrackBottomHot)
        .Object(L"ScrollBg_Option", &T::ScrollBg_Option)
        .Object(L"Track_Option", &T::Track_Option)
        .ReadOnly(L"PropertyCopy", command)
        .ReadOnly(L"PropertyPaste", command);
    // clang-format on
    return table;
}

const TPropertyTable& TRdScrollBarEx::Properties() const {
    // clang-format off
    static const TPropertyTable table = ScrollBarProperties<TBar>(L"TRdScrollBarEx", TRdGraphicControl::Properties())
        .Redeclare(L"Color").Default(clNone)
        .Add(L"OwnerDraw", &TBar::OwnerDraw)
        .Add(L"WaitInterval", &TBar::WaitInterval).Default(kDefaultWaitInterval)
        .Event(L"OnDrawControl", &TBar::OnDrawControl)
        .Event(L"OnEnabledChange", &TBar::OnEnabledChange)
        .Event(L"OnPaintEnd", &TBar::OnPaintEnd);
    // clang-format on
    return table;
}

const TPropertyTable& TRdScrollBar::Properties() const {
    // clang-format off
    static const TPropertyTable table =
        ScrollBarProperties<TRdScrollBar>(L"TRdScrollBar", TRdCustomControl::Properties())
        .Redeclare(L"Color").Default(clWindow);
    // clang-format on
    return table;
}

} // namespace vexo
