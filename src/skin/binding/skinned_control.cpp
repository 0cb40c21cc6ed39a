/*
 * Lets any control that also derives from TSkinned publish its skin, its auto-align and its far
 * edges, and be found as skinned from a plain TControl. The property table works on TControl, so
 * its accessors and the Find functions cross between the two base classes by dynamic_cast. The
 * inverted edges are computed from the parent's client size on each call and set through the plain
 * edges.
 */
#include "skin/binding/skinned_control.h"

#include "ui/property.h"
#include "ui/win_control.h"

namespace vexo {
namespace {

// One table serves every kind of skinned control, so it is written for TControl.
template <int (TSkinned::*Get)() const>
int GetEdge(const TControl& control) {
    // The reference cast throws std::bad_cast for a control that is not a TSkinned.
    return (dynamic_cast<const TSkinned&>(control).*Get)();
}

template <void (TSkinned::*Set)(int)>
void SetEdge(TControl& control, int value) {
    (dynamic_cast<TSkinned&>(control).*Set)(value);
}

} // namespace

// The edges are not stored because they follow from place and size. FindAutoAlign and
// FindSkinClass give null for other controls, so the table may serve only controls that are
// TSkinned.
TPropertyTable TSkinned::SkinnedProperties(const TPropertyTable& base) {
    // clang-format off
    return TProperties<TControl>(L"TSkinnedControl", base)
        .Add(L"Left_Right", GetEdge<&TSkinned::Left_Right>, SetEdge<&TSkinned::SetLeft_Right>).NotStored()
        .Add(L"Top_Bottom", GetEdge<&TSkinned::Top_Bottom>, SetEdge<&TSkinned::SetTop_Bottom>).NotStored()
        .Add(L"Left_Invert", GetEdge<&TSkinned::Left_Invert>, SetEdge<&TSkinned::SetLeft_Invert>).NotStored()
        .Add(L"Top_Invert", GetEdge<&TSkinned::Top_Invert>, SetEdge<&TSkinned::SetTop_Invert>).NotStored()
        .Object(L"AutoAlign", [](TControl& control) -> TPersistent& { return *FindAutoAlign(control); })
        .Object(L"AllSkin", [](TControl& control) -> TPersistent& { return *FindSkinClass(control); });
    // clang-format on
}

void TSkinned::SetAllSkin(const TRdSkinClass& value) {
    if (!FAllSkin.SameAs(value))
        FAllSkin.Assign(&value);
}

int TSkinned::Left_Invert() const {
    return FSelf.Parent() ? FSelf.Parent()->ClientWidth() - Left_Right() : 0;
}

// In a parent 300 wide, 20 puts the right edge at 280; the control moves and keeps its width.
void TSkinned::SetLeft_Invert(int value) {
    if (FSelf.Parent())
        SetLeft_Right(FSelf.Parent()->ClientWidth() - value);
}

int TSkinned::Top_Invert() const {
    return FSelf.Parent() ? FSelf.Parent()->ClientHeight() - Top_Bottom() : 0;
}

void TSkinned::SetTop_Invert(int value) {
    if (FSelf.Parent())
        SetTop_Bottom(FSelf.Parent()->ClientHeight() - value);
}

TRdSkinClass* FindSkinClass(TControl& control) {
    auto* skinned = dynamic_cast<TSkinned*>(&control);
    return skinned ? &skinned->AllSkin() : nullptr;
}

const TRdSkinClass* FindSkinClass(const TControl& control) {
    const auto* skinned = dynamic_cast<const TSkinned*>(&control);
    return skinned ? &skinned->AllSkin() : nullptr;
}

TRdAutoAlign* FindAutoAlign(TControl& control) {
    auto* skinned = dynamic_cast<TSkinned*>(&control);
    return skinned ? &skinned->AutoAlign() : nullptr;
}

void DrawDesignFrame(TCanvas& canvas, const TRect& rect) {
    TPen pen;
    // A copy, since the canvas's own pen is changed below and must be put back.
    pen.Assign(canvas.Pen());
    const TBrushStyle brushStyle = canvas.Brush().Style();

    canvas.Pen().SetStyle(TPenStyle::psDash);
    canvas.Pen().SetWidth(1);
    // pmNot inverts the pixels beneath, so the frame needs no colour of its own.
    canvas.Pen().SetMode(TPenMode::pmNot);
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.Rectangle(rect);

    canvas.Pen().Assign(pen);
    canvas.Brush().SetStyle(brushStyle);
}

} // namespace vexo
