/*
 * Applies skin classes, which are lists of path and value lines, to a sample control and reads the
 * results from its properties. The control publishes plain values, objects and a collection, so a
 * path can lead through a property table into SubFont or an item. Apply writes the lines into the
 * shared SkinClassTable and then switches the control to that class. Further tests turn a
 * control's current values back into such lines, and check the limits of the drawing effects.
 */
#include "skin/binding/skin_class.h"

#include "imaging/descriptor/rdg_image.h"
#include "imaging/descriptor/web_res.h"
#include "imaging/startup.h"
#include "skin/binding/rd_font.h"
#include "support/imaging_coordinates.h"
#include "ui/collection.h"
#include "ui/custom_control.h"
#include "ui/graphics/picture.h"
#include "ui/property.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

// A collection item with one plain value and one object, enough to reach paths such as
// Items[0].Caption and Items[0].Picture. Its table builds on the one of TCollectionItem.
struct TSampleItem : TCollectionItem {
    using TCollectionItem::TCollectionItem;

    std::wstring Caption;
    TPicture Picture;

    const TPropertyTable& Properties() const override {
        // Built on the first call and then shared by the instances; it holds member pointers and
        // no values.
        static const TPropertyTable table = TProperties<TSampleItem>(L"TSampleItem", TCollectionItem::Properties())
                                                .Add(L"Caption", &TSampleItem::Caption)
                                                .Object(L"Picture", &TSampleItem::Picture);
        return table;
    }
};

// The control under test, with one property for each kind of value that a skin line can set.
// SubFont is given the address of AllSkin, so AllSkin is declared before it and destroyed after
// it.
struct TSample : TCustomControl {
    TRdSkinClass AllSkin{*this};
    TRdFont SubFont{this, &AllSkin};
    TPicture Picture;
    TCollectionOf<TSampleItem> Items{this};
    TTexts Lines;
    double Ratio = 0;
    wchar_t Mark = 0;

    // The one item makes index 0 valid and index 5 invalid in the paths used below.
    TSample() : TCustomControl(nullptr) { Items.Add(); }

    const TPropertyTable& Properties() const override {
        static const TPropertyTable table = TProperties<TSample>(L"TSample", TCustomControl::Properties())
                                                .Add(L"Caption", &TSample::Text, &TSample::SetText)
                                                .Add(L"Ratio", &TSample::Ratio)
                                                .Add(L"Mark", &TSample::Mark)
                                                .Object(L"AllSkin", &TSample::AllSkin)
                                                .Object(L"SubFont", &TSample::SubFont)
                                                .Object(L"Picture", &TSample::Picture)
                                                .Object(L"Items", &TSample::Items)
                                                .Add(L"Lines", &TSample::Lines);
        return table;
    }
};

class SkinClass : public testing::Test {
protected:
    // The table outlives a single test, so entries left behind would reach the next one.
    ~SkinClass() override { SkinClassTable().Entries.clear(); }

    // Stores the lines as class dark of TSample and selects it. Moving to another name first makes
    // the second call a change even if the class was already selected. The capital in Dark shows
    // that names are found regardless of case.
    void Apply(TTexts lines) {
        SkinClassTable().Entries[L"TSample"][L"dark"].SetLines(std::move(lines));
        Sample.AllSkin.SetSkinClass(L"");
        Sample.AllSkin.SetSkinClass(L"Dark");
    }

    // Declared before Sample, so imaging is started before the control exists and ends after it is
    // gone.
    TImagingStartup Imaging;
    TSample Sample;
};

TEST_F(SkinClass, SetsEveryKindOfValue) {
    // The lines cover special cases of the syntax: $10 is hexadecimal, Hint is split at its first
    // equals sign only, #39 is an apostrophe between two quoted pieces, and a set may come with or
    // without brackets. Ratio=bad leaves 1.5 in place, Mark takes the first character, and an
    // unknown name or an index past the end is passed over.
    Apply({L"[dark]", L"class=Other", L"Tag=$10", L"SubFont.Color=clRed", L"Visible=False", L"Ratio=1.5", L"Ratio=bad",
           L"Mark=xyz", L"Hint=a=b", L"Caption='It'#39's'", L"Anchors=akRight, akBottom", L"SubFont.Style=[fsBold]",
           L"Items[0].Caption=first", L"Items[5].Caption=none", L"Unknown=1"});
    EXPECT_EQ(Sample.Tag(), 16);
    EXPECT_EQ(Sample.SubFont.Color(), clRed);
    EXPECT_FALSE(Sample.Visible());
    EXPECT_EQ(Sample.Ratio, 1.5);
    EXPECT_EQ(Sample.Mark, L'x');
    EXPECT_EQ(Sample.Hint(), L"a=b");
    EXPECT_EQ(Sample.Text(), L"It's");
    EXPECT_EQ(Sample.Anchors(), (TAnchors{TAnchorKind::akRight, TAnchorKind::akBottom}));
    EXPECT_EQ(Sample.SubFont.Style(), TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(Sample.Items[0].Caption, L"first");

    Sample.AllSkin.SetSkinClass(L"missing");
    EXPECT_TRUE(Sample.AllSkin.SkinValues().empty());
}

TEST_F(SkinClass, LeavesIgnoredPathsAlone) {
    // An entry covers the path itself and whatever lies below it, so SubFont also blocks
    // SubFont.Height. Case does not matter: tag blocks Tag.
    Sample.AllSkin.IgnoreValues().SetLines({L"tag", L"SubFont", L"Items"});
    Apply({L"Tag=1", L"SubFont.Height=-99", L"Items[0].Caption=x", L"Hint=set"});
    EXPECT_EQ(Sample.Tag(), 0);
    EXPECT_NE(Sample.SubFont.Height(), -99);
    EXPECT_EQ(Sample.Items[0].Caption, L"");
    EXPECT_EQ(Sample.Hint(), L"set");
}

TEST_F(SkinClass, ABadValueIsReportedAfterTheChildrenHadTheirTurn) {
    // The font has a skin class of its own, looked up under the name font. It is chosen before its
    // entry exists, so the height can only arrive while Apply is running.
    Sample.SubFont.AllSkin().SetSkinClass(L"big");
    SkinClassTable().Entries[L"font"][L"big"].SetLines({L"Height=-50"});
    try {
        Apply({L"Tag=many"});
        ADD_FAILURE();
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), L"Invalid Ident value: Tag=many");
    }
    // The error is held back until the font has been skinned, and the control's state flags are
    // restored although an exception left the call.
    EXPECT_EQ(Sample.SubFont.Height(), -50);
    EXPECT_TRUE(Sample.ComponentState().Empty());
}

TEST_F(SkinClass, PassesOverAWholeCollectionWhereAnObjectIsHeld) {
    // A bracketed collection assigned to an object is read to its end and dropped, so the lines
    // after it still apply.
    Apply({L"Items=<item Caption='x' Picture.Text=('imgname=a') end item end>", L"Lines.Strings=<>", L"Tag=1"});
    EXPECT_EQ(Sample.Items.Count(), 1);
    EXPECT_EQ(Sample.Items[0].Caption, L"");
    EXPECT_EQ(Sample.Tag(), 1);
    // The first line lacks the end of its item, the second gives a collection to a plain integer.
    // Neither can be passed over, so both raise.
    for (const wchar_t* line : {L"Items=<item Caption='x'>", L"Tag=<>"})
        EXPECT_THROW(Apply({line}), EReadError) << line;
}

TEST_F(SkinClass, ReplacesOnlyItsOwnPicturesUnlessForced) {
    // Tells pictures put there by a skin, which carry a descriptor with a name, from others. An
    // empty picture also counts as other, because the cast of null gives null.
    const auto nameIn = [](const TPicture& picture) {
        const auto* descriptor = dynamic_cast<const TRdgImage*>(picture.Graphic());
        return descriptor ? descriptor->ImgName() : L"other";
    };
    Sample.Picture.AdoptGraphic(CoordinatePicture({2, 2}));
    Apply({L"Items[0].Picture.Text=('imgname=a')"});
    // The item's picture came from the skin, so b may replace a. Sample.Picture was set by hand
    // and is kept.
    Apply({L"Items[0].Picture.Text=('imgname=b')", L"Picture.Text=('imgname=c')"});
    EXPECT_EQ(nameIn(Sample.Items[0].Picture), L"b");
    EXPECT_EQ(nameIn(Sample.Picture), L"other");

    // The setter applies the current skin again by itself; no further Apply is needed.
    Sample.AllSkin.SetForceUseSkinPic(true);
    EXPECT_EQ(nameIn(Sample.Picture), L"c");
    Sample.AllSkin.SetClearOwnerPic(true);
    EXPECT_FALSE(Sample.Picture.Graphic() || Sample.Items[0].Picture.Graphic());
}

TEST_F(SkinClass, CurrentValuesMakeASkinForAnotherControl) {
    TSample model;
    model.SetName(L"Model");
    model.SetBounds(5, 5, 50, 50);
    model.SetText(L"Text");
    // Longer than the other values, to show that a long text comes through the lines in one piece.
    model.SetHint(std::wstring(130, L'h'));
    model.SubFont.SetAntialiased(true);
    model.Items[0].Caption = L"item";
    model.Picture.AdoptGraphic(CoordinatePicture({8, 8}));

    const TTexts lines = model.AllSkin.CurrentValues();
    // The lines start with the control's name in brackets and its class; a font reports the class
    // font instead.
    EXPECT_EQ(TTexts(lines.begin(), lines.begin() + 2), (TTexts{L"[Model]", L"class=TSample"}));
    EXPECT_EQ(model.SubFont.AllSkin().CurrentValues().at(1), L"class=font");
    Apply(lines);
    EXPECT_EQ(Sample.Hint(), model.Hint());
    EXPECT_TRUE(Sample.SubFont.Antialiased());
    EXPECT_EQ(Sample.Items[0].Caption, L"item");
    EXPECT_EQ(Sample.Picture.Width(), 8);
    // Position, caption and name belong to the model itself and are not carried over, although the
    // Caption of an item is.
    EXPECT_EQ(Sample.Left(), 0);
    EXPECT_EQ(Sample.Text(), L"");
    EXPECT_EQ(Sample.Name(), L"");
}

TEST_F(SkinClass, DrawValuesOutOfRangeAreClampedSilently) {
    struct TCase {
        const wchar_t* Name;
        int Value;
        int Kept;
    };
    constexpr TCase kCases[] = {{L"DrawAlpha", -5, 0}, {L"DrawAlpha", 300, 255},   {L"DrawBlur", 101, 100},
                                {L"DrawBlur", -1, 0},  {L"DrawBkgBlur", 500, 100}, {L"DrawBkgBlur", -7, 0},
                                {L"DrawScale", 0, 1}};
    TRdSkinClassDraw& draw = Sample.AllSkin.Draw();
    for (const TCase& value : kCases) {
        const TProperty& property = *draw.Properties().Find(value.Name);
        // Goes through the property table, the way a form or skin line would. An out of range
        // value must not raise: 300 for DrawAlpha reads back as 255.
        property.Set(draw, TValue::Integer(value.Value));
        EXPECT_EQ(property.Get(draw).AsInteger(), value.Kept) << value.Name << " = " << value.Value;
    }
}

TEST_F(SkinClass, DrawScaleGrowsTheWindowButNeverShrinksIt) {
    TRdSkinClassDraw& draw = Sample.AllSkin.Draw();
    Sample.SetBounds(0, 0, 100, 40);
    // The scale is a percentage capped at 2000, so 100 by 40 grows twentyfold to 2000 by 800.
    draw.SetDrawScale(5000);
    EXPECT_EQ(Sample.BoundsRect().Size(), TSize(2000, 800));
    // Coming from an enlarged scale, a lower value stops at 100 first and gives the window its old
    // size back. Only the second call goes below 100, to the minimum of 1, and then the window
    // keeps its size.
    draw.SetDrawScale(0);
    EXPECT_EQ(draw.DrawScale(), 100);
    EXPECT_EQ(Sample.BoundsRect().Size(), TSize(100, 40));
    draw.SetDrawScale(0);
    EXPECT_EQ(draw.DrawScale(), 1);
    EXPECT_EQ(Sample.BoundsRect().Size(), TSize(100, 40));
    // Assigning null puts the effects back to their defaults, which leaves the whole skin empty.
    draw.Assign(nullptr);
    EXPECT_TRUE(Sample.AllSkin.IsEmpty());
}

} // namespace
} // namespace vexo
