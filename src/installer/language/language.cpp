#include "installer/language/language.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/program.h"
#include "installer/language/language_names.h"
#include "ui/collection.h"
#include "ui/component.h"
#include "ui/controls/combo_box.h"
#include "ui/property_table.h"

namespace vexo {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

// Translates one component from its form's section, where each of its keys starts with its name.
class TTranslator {
public:
    TTranslator(const TCustomIni& table, std::wstring_view section, TComponent& component)
        : FTable(table), FSection(section), FComponent(component) {}

    void TranslateCaption() const { TranslateProperty(FComponent, L"Caption", L".Caption"); }

    void TranslateByClass() const {
        if (Is(L"TLabelNote")) {
            TranslateNoteItems();
        } else if (Is(L"TImageNote")) {
            TranslateHint();
        } else if (Is(L"TLabel") || Is(L"TRdLabel") || Is(L"TMenuItem")) {
            TranslateCaption();
        } else if (auto* combo = dynamic_cast<TComboBox*>(&FComponent)) {
            TranslateChoices(*combo);
        } else if (Is(L"TRdImageButton")) {
            TranslateCaption();
            TranslateHint();
        }
    }

private:
    static std::wstring ItemKey(int index) { return L".Items[" + std::to_wstring(index) + L"].Caption"; }

    bool Is(std::wstring_view className) const { return FComponent.Properties().InheritsFrom(className); }

    std::wstring Read(const std::wstring& key, std::wstring_view present) const {
        return FTable.ReadString(FSection, FComponent.Name() + key, present);
    }

    void TranslateProperty(TPersistent& object, std::wstring_view name, const std::wstring& key) const {
        if (const TProperty* property = object.Properties().Find(name))
            property->Set(object, TValue::String(Read(key, property->Get(object).AsString())));
    }

    void TranslateHint() const {
        if (auto& control = dynamic_cast<TControl&>(FComponent); control.ShowHint())
            control.SetHint(Read(L".Hint", control.Hint()));
    }

    void TranslateNoteItems() const {
        const auto& items = dynamic_cast<TCollection&>(*FComponent.Properties().Find(L"Items")->Target(FComponent));
        for (int index = 0; index < items.Count(); ++index)
            TranslateProperty(items.Item(index), L"Text", ItemKey(index));
    }

    void TranslateChoices(TComboBox& combo) const {
        for (int index = 0; index < combo.Count(); ++index) {
            // Setting an item refills the native list, so the unchanged ones are left alone.
            const std::wstring& present = combo.Items().at(index);
            if (const std::wstring text = Read(ItemKey(index), present); text != present)
                combo.SetItem(index, text);
        }
        combo.Invalidate();
    }

    const TCustomIni& FTable;
    std::wstring_view FSection;
    TComponent& FComponent;
};

} // namespace

bool TLanguage::LoadLanguage(std::wstring_view name) {
    const auto table = LanguageIndex(name) ? FindResourceData(std::wstring(name)) : std::nullopt;
    if (table)
        Load(*table);
    return table.has_value();
}

void TLanguage::LoadFromStream(TStream& stream) {
    Guarded([&] { Load(stream.ReadToEnd()); });
}

void TLanguage::Load(TByteView table) {
    std::wstring text = FromUtf16(table);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, 1);
    FTextIni.SetStrings(SplitLines(text));
}

void TLanguage::TranslateComponent(TComponent& form) const {
    if (form.Name().empty())
        return;
    const std::wstring section = FSectionPrefix + form.Name();
    Guarded([&] {
        TTranslator(FTextIni, section, form).TranslateCaption();
        for (TComponent* component : form.Components())
            TTranslator(FTextIni, section, *component).TranslateByClass();
    });
}

std::wstring TLanguage::GetText(std::wstring_view key, std::wstring_view fallback) const {
    return ReadString(FSectionPrefix + L'M', key, fallback);
}

} // namespace vexo
