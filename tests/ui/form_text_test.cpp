/*
 * Checks the text format of forms in both directions: single values through FormatValue and
 * ParseValue, whole forms through LoadFormText and WriteFormText, and property paths through
 * StoredValues and ResolvePath. The small classes at the top declare property tables of various
 * kinds, and kSampleText fills them. Classes, fields, handlers and references are all bound by
 * name, so TSampleForm registers the classes in its constructor, before any text is loaded. The
 * tests do without the window fixture.
 */
#include "ui/form_text.h"

#include "support/ui_aids.h"
#include "ui/class_registry.h"
#include "ui/collection.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/form_reader.h"
#include "ui/form_writer.h"
#include "ui/property.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

struct TLink : TCollectionItem {
    using TCollectionItem::TCollectionItem;

    const TPropertyTable& Properties() const override {
        // Built on first use and shared by all links: it holds pointers to members, not values,
        // and carries on the table of the base class. NotStored belongs to Font, the entry ahead
        // of it, which can still be reached by a path.
        static const TPropertyTable table = TProperties<TLink>(L"TLink", TCollectionItem::Properties())
                                                .Add(L"Caption", &TLink::Caption)
                                                .Object(L"Font", &TLink::Font)
                                                .NotStored()
                                                .Event(L"OnClick", &TLink::OnClick);
        return table;
    }

    std::wstring Caption;
    TFont Font;
    TNotifyEvent OnClick;
};

// A component with one property of every further kind.
struct TSample : TComponent {
    // Makes Part a piece of this component, so that its values appear as Part.Tag and not as a
    // nested object.
    explicit TSample(TComponent* owner) : TComponent(owner) { Part.SetSubComponent(true); }

    const TPropertyTable& Properties() const override {
        // Source needs a setter of its own, because the text gives only a name; the component
        // found under it must be a TControl.
        static const TPropertyTable table =
            TProperties<TSample>(L"TSample", TComponent::Properties())
                .Add(L"Level", &TSample::Level)
                .Add(L"Angle", &TSample::Angle)
                .Object(L"Links", &TSample::Links)
                .Object(L"Part", &TSample::Part)
                .ReadOnly(L"Count", [](const TSample& sample) { return sample.Links.Count(); })
                .Reference(L"Source", &TSample::Source, [](TSample& sample, TControl* to) { sample.Source = to; });
        return table;
    }

    // Data is in no property table. The filer gets one function that takes the value read, one
    // that supplies the value to write, and a condition that leaves empty data out.
    void DefineProperties(TFiler& filer) override {
        filer.DefineProperty(
            L"Data", [this](const TValue& value) { Data = value.AsBinary(); }, [this] { return TValue::Binary(Data); },
            !Data.empty());
    }

    void Loaded() override {
        // Evaluated ahead of the base call, while the component should still count as loading. It
        // is true only if the reference is bound by then and Part has finished loading first.
        ReadyWhenLoaded = IsLoading() && Source && !Part.IsLoading();
        TComponent::Loaded();
    }

    std::uint8_t Level = 0;
    float Angle = 0;
    TCollectionOf<TLink> Links{this};
    TComponent Part{this};
    TControl* Source = nullptr;
    TBytes Data;
    bool ReadyWhenLoaded = false;
};

struct TSampleForm : TForm {
    TSampleForm() : TForm(nullptr) {
        RegisterStandardClasses();
        // This runs for each form constructed, so adding the same name again has to be accepted.
        ComponentClasses().Add<TSample>(L"TSample");
    }

    const TPropertyTable& Properties() const override {
        // Field ties the component named sample to the Sample pointer. Handler lets the text name
        // a method: Count takes no arguments and fits a mouse event as well, whereas Clicked takes
        // just a sender and does not.
        static const TPropertyTable table = TProperties<TSampleForm>(L"TSampleForm", TForm::Properties())
                                                .Field(L"sample", &TSampleForm::Sample)
                                                .Handler(L"Clicked", &TSampleForm::Clicked)
                                                .Handler(L"Count", &TSampleForm::Count);
        return table;
    }

    void Clicked(TPersistent& sender) { Sender = &sender; }
    void Count() { ++Calls; }

    TSample* Sample = nullptr;
    TPersistent* Sender = nullptr;
    int Calls = 0;
};

// The order is awkward on purpose of the tests below: Source names lbl before it exists, ItemIndex
// comes before the items it counts, and second comes before first despite its higher TabOrder. The
// caption joins two strings, with a doubled quote for one quote and #13#10 for the line break.
constexpr std::wstring_view kSampleText = LR"(object frm: TSampleForm
  BorderStyle = bsNone  // a comment
  ClientWidth = 300
  ClientHeight = 200
  Color = $242424
  Font.Name = 'Segoe UI'
  Font.Style = [fsBold, fsItalic]
  object sample: TSample
    Angle = 22.5
    Source = lbl
    Part.Tag = 7
    Data = {00 ff}
    Links = <item Caption = 'EULA' OnClick = Clicked end item end>
  end
  object pnl: TPanel
    Align = alClient
    object lbl: TLabel
      Caption = 'It''s ' + 'two'#13#10'lines'
      OnMouseDown = Count
    end
    object second: TEdit TabOrder = 1 Constraints.MaxWidth = 50 end
    object first: TComboBox TabOrder = 0 ItemIndex = 1 Items.Strings = ('a' 'b') end
  end
end
)";

TEST(FormText, ValuesAreWrittenOnOneLineAndReadBack) {
    // One quoted piece holds up to 64 characters: run stays whole, while run + run + "yz" splits
    // into 64, 64 and 2, joined by plus signs.
    const std::wstring run(64, L'x');
    // A byte takes two digits, so 32 zero bytes fill a row of 64 and the 33rd starts the next.
    const std::wstring zeros(64, L'0');
    const std::pair<TValue, std::wstring> cases[] = {
        {TValue::Integer(-12), L"-12"},
        {TValue::Float(1.5), L"1.500000000000000000"},
        {TValue::Ident(L"clRed"), L"clRed"},
        {TValue::String(L""), L"''"},
        {TValue::String(L"'a\r\nü'"), L"#39'a'#13#10'ü'#39"},
        {TValue::String(run), L"'" + run + L"'"},
        {TValue::String(run + run + L"yz"), L"  '" + run + L"' +  '" + run + L"' +  'yz'"},
        {TValue::Set({}), L"[]"},
        {TValue::Set({L"akLeft", L"akTop"}), L"[akLeft, akTop]"},
        {TValue::List({TValue::String(L"a"), TValue::Integer(2)}), L"(  'a'  2)"},
        {TValue::Binary({0x01, 0xAB}), L"{01AB}"},
        {TValue::Binary(TBytes(33)), L"{  " + zeros + L"  00}"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatValue(value), text);
        EXPECT_TRUE(ParseValue(text) == value) << text;
    }
}

TEST(FormText, MalformedValuesAreRefused) {
    // #70000 does not fit the 16 bits of a wchar_t, {0} is half a byte, and "1 2" has something
    // left after a complete value. The last case opens 100000 brackets, which must end in an error
    // before the stack runs out.
    for (const std::wstring& text : TTexts{L"", L"'open", L"'a' +", L"#70000", L"#", L"1.2.3", L"-", L"[a b]", L"[a,",
                                           L"('a'", L"{0}", L"{0g}", L"1 2", L"?", std::wstring(100000, L'(')})
        EXPECT_THROW(ParseValue(text), EReadError) << text.substr(0, 20);
}

TEST(FormText, BuildsTheFormAndBindsItsNames) {
    TSampleForm form;
    LoadFormText(form, kSampleText);

    // The text says lbl, so names are found whatever their case. The cast to a reference throws if
    // the class is wrong.
    auto& label = dynamic_cast<TLabel&>(*form.FindComponent(L"LBL"));
    EXPECT_EQ(label.Caption(), L"It's two\r\nlines");
    // Only the form sets a font; the label gets it through the panel.
    EXPECT_EQ(label.Font().Name(), L"Segoe UI");
    // The panel is aligned alClient and so takes the whole client area given in the text.
    EXPECT_EQ(label.Parent()->BoundsRect(), TRect(0, 0, 300, 200));
    EXPECT_GT(label.Height(), 20);
    EXPECT_EQ(form.Color(), 0x242424u);
    // The text gives no width, so the 50 comes from Constraints.MaxWidth.
    EXPECT_EQ(dynamic_cast<TEdit&>(*form.FindComponent(L"second")).Width(), 50);
    // All of the above has to work without creating a window.
    EXPECT_FALSE(form.HandleAllocated());

    const auto& combo = dynamic_cast<TComboBox&>(*form.FindComponent(L"first"));
    EXPECT_EQ(combo.Text(), L"b");
    EXPECT_EQ(combo.TabOrder(), 0);

    const TSample& sample = *form.Sample;
    EXPECT_TRUE(sample.ReadyWhenLoaded);
    EXPECT_FALSE(sample.IsLoading());
    EXPECT_EQ(sample.Source, &label);
    EXPECT_EQ(sample.Part.Tag(), 7);
    EXPECT_EQ(sample.Data, TBytes({0, 255}));
    ASSERT_EQ(sample.Links.Count(), 2);

    // Raises the events directly, which shows that the names in the text were bound to this form's
    // methods.
    sample.Links[0].OnClick(sample.Links[0]);
    label.OnMouseDown(label, TMouseButton::mbLeft, {}, {});
    EXPECT_EQ(form.Sender, &sample.Links[0]);
    EXPECT_EQ(form.Calls, 1);
}

TEST(FormText, WhatIsWrittenLoadsAsTheSameForm) {
    TSampleForm form;
    LoadFormText(form, kSampleText);
    const std::wstring written = WriteFormText(form);

    TSampleForm copy;
    LoadFormText(copy, written);
    // What the first writing left out would go unnoticed in this comparison, hence the separate
    // checks on single values below.
    EXPECT_EQ(WriteFormText(copy), written);
    EXPECT_EQ(copy.Sample->Links[0].Caption, L"EULA");
    EXPECT_EQ(copy.Sample->Source->Text(), L"It's two\r\nlines");
    // The inherited font must not be written for the label, since reading it back would make it
    // the label's own.
    EXPECT_TRUE(copy.Sample->Source->ParentFont());
    // Enabled has its default value throughout, and defaults are not written.
    EXPECT_FALSE(Contains(written, L"Enabled"));
}

TEST(FormText, PathsReachIntoPartsAndItems) {
    TSampleForm form;
    LoadFormText(form, kSampleText);
    TSample& sample = *form.Sample;

    TTexts lines;
    // Values come in the order of the property tables, with Data from DefineProperties last. Level
    // is missing as it is still 0, and so are the second link's empty caption, the event and the
    // read-only Count.
    for (const auto& [path, value] : StoredValues(sample))
        lines.push_back(path + L"=" + FormatValue(value));
    EXPECT_EQ(lines, TTexts({L"Angle=22.500000000000000000", L"Links[0].Caption='EULA'", L"Part.Tag=7", L"Source=lbl",
                             L"Data={00FF}"}));

    EXPECT_EQ(ResolvePath(sample, L"links[1].Font.Name")->Object, &sample.Links[1].Font);
    // There are two links, so index 2 is just past the end. The last two paths ask a number for a
    // member and a single component for an item.
    for (const auto* path : {L"Links[2].Caption", L"Links[-1].Caption", L"Links[].Caption", L"Angle.X", L"Part[0].Tag"})
        EXPECT_FALSE(ResolvePath(sample, path)) << path;
}

TEST(FormText, ErrorsNameTheFileAndTheLine) {
    // Level is a std::uint8_t, so 256 is the first value too large. Sample clashes with sample
    // because case does not count. "Source = sample" finds its component, but a TSample is no
    // TControl.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"object x: TNothing end", "Class TNothing not found"},
        {L"object Sample: TLabel end", "A component named Sample already exists"},
        {L"Colour = 'red'", "Property Colour does not exist"},
        {L"Links.Font.Name = ''", "Property Links.Font.Name does not exist"},
        {L"Level = 256", "Invalid property value"},
        {L"Level = 'high'", "Invalid property value"},
        {L"Level 3", "'=' expected"},
        {L"Count = 3", "Property Count is read-only"},
        {L"Level = <>", "Property Level is no collection"},
        {L"Source = nobody", "Component nobody not found"},
        {L"Source = sample", "Invalid property value"},
        {L"Links = <item OnClick = Missing end>", "Handler Missing not found"},
        {L"object x: TLabel OnMouseDown = Clicked end", "Invalid property value"},
        {L"object x: TLabel Anchors = [akMiddle] end", "Invalid property value"},
    };
    for (const auto& [line, reason] : cases) {
        TSampleForm form;
        try {
            LoadFormText(form, L"object frm: TSampleForm\r\nobject sample: TSample\r\n" + line + L"\n\nend end",
                         L"a.form");
            ADD_FAILURE() << "Accepted: " << line;
        } catch (const EReadError& error) {
            EXPECT_EQ(error.what(), "a.form:3: " + reason);
        }
    }
    TSampleForm withoutField;
    // The class has a field for sample and this text has no such component; loading fails instead
    // of leaving the pointer null.
    EXPECT_THROW(LoadFormText(withoutField, L"object frm: TSampleForm end"), EReadError);
}

} // namespace
} // namespace vexo
