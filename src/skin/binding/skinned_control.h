#pragma once

#include "skin/binding/auto_align.h"
#include "skin/binding/rd_font.h"
#include "skin/binding/skin_class.h"
#include "ui/control.h"
#include "ui/graphics/canvas.h"
#include "ui/property_table.h"

#include <memory>

namespace vexo {

// What every skinned control has, whichever class it builds on: a skin, an auto-align, and its place told from the far
// edges. It is a base of the control; see TSkinnedControl.
class TSkinned {
public:
    TRdSkinClass& AllSkin() { return FAllSkin; }
    const TRdSkinClass& AllSkin() const { return FAllSkin; }
    void SetAllSkin(const TRdSkinClass& value);
    TRdAutoAlign& AutoAlign() { return FAutoAlign; }
    const TRdAutoAlign& AutoAlign() const { return FAutoAlign; }

    // The right and the bottom edge. Setting one moves the control.
    int Left_Right() const { return FSelf.BoundsRect().right; }
    void SetLeft_Right(int value) { FSelf.SetLeft(value - FSelf.Width()); }
    int Top_Bottom() const { return FSelf.BoundsRect().bottom; }
    void SetTop_Bottom(int value) { FSelf.SetTop(value - FSelf.Height()); }
    // The distance of those edges from the parent's. Without a parent it is 0 and cannot be set.
    int Left_Invert() const;
    void SetLeft_Invert(int value);
    int Top_Invert() const;
    void SetTop_Invert(int value);

protected:
    explicit TSkinned(TControl& self) : FSelf(self), FAllSkin(self), FAutoAlign(self) {}
    ~TSkinned() = default;

    static TPropertyTable SkinnedProperties(const TPropertyTable& base);

private:
    TControl& FSelf;
    TRdSkinClass FAllSkin;
    TRdAutoAlign FAutoAlign;
};

// Makes a skinned control of any control class: class TRdEdit : public TSkinnedControl<TEdit>. Its font is a TRdFont,
// its skin is applied when its form has been read, and AllSkin, AutoAlign and the four edges are published.
template <typename TBase>
class TSkinnedControl : public TBase, public TSkinned {
public:
    explicit TSkinnedControl(TComponent* owner) : TBase(owner), TSkinned(static_cast<TControl&>(*this)) {
        this->ReplaceFont(std::make_unique<TRdFont>(this, &AllSkin()));
    }
    ~TSkinnedControl() override { AutoAlign().LeaveChain(); }

    const TPropertyTable& Properties() const override {
        static const TPropertyTable table = SkinnedProperties(TBase::Properties());
        return table;
    }

    TRdFont& Font() const { return static_cast<TRdFont&>(TBase::Font()); }

protected:
    void Loaded() override {
        AllSkin().ApplySkin();
        TBase::Loaded();
    }

    // The followers must be handed on before they hear that their source is gone.
    void BeforeDestruction() override {
        AutoAlign().LeaveChain();
        TBase::BeforeDestruction();
    }
};

// A skinned control without a window.
template <typename TBase>
class TSkinnedGraphic : public TSkinnedControl<TBase> {
public:
    using TSkinnedControl<TBase>::TSkinnedControl;

    // Without it the mouse goes to what lies below.
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool value) { FHitTest = value; }
    bool AcceptsMouseAt(TPoint point) override { return FHitTest && TBase::AcceptsMouseAt(point); }

private:
    bool FHitTest = true;
};

// Null for a control that is not skinned.
TRdSkinClass* FindSkinClass(TControl& control);
const TRdSkinClass* FindSkinClass(const TControl& control);
TRdAutoAlign* FindAutoAlign(TControl& control);

// The dashed outline that shows where a see-through control is while it is being designed.
void DrawDesignFrame(TCanvas& canvas, const TRect& rect);

} // namespace vexo
