#include "skin/binding/skin_values.h"

#include "base/format.h"
#include "base/numbers.h"
#include "imaging/descriptor/rdg_image.h"
#include "skin/binding/rd_font.h"
#include "skin/binding/skin_class.h"
#include "ui/collection.h"
#include "ui/component.h"
#include "ui/form_text.h"
#include "ui/graphics/picture.h"
#include "ui/property_path.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace vexo {
namespace {

// The line that shows a descriptor to have come from a skin.
constexpr std::wstring_view kSkinMark = L"SkinRcc";

bool IsOneOf(std::wstring_view name, std::initializer_list<std::wstring_view> names) {
    return std::ranges::any_of(names, [&](std::wstring_view other) { return SameText(name, other); });
}

bool IsFromSkin(const TPicture& picture) {
    const auto* descriptor = dynamic_cast<const TRdgImage*>(picture.Graphic());
    return descriptor && descriptor->Values().HasName(kSkinMark);
}

// By the whole path, or by any step before the last: its name, or the path up to it.
bool IsIgnored(std::wstring_view path, const TStringValueList& ignored) {
    for (std::size_t start = 0, dot = 0; (dot = path.find(L'.', start)) != std::wstring_view::npos; start = dot + 1) {
        const std::size_t nameEnd = std::min(dot, path.find(L'[', start));
        if (ignored.HasName(path.substr(start, nameEnd - start)) || ignored.HasName(path.substr(0, nameEnd)) ||
            ignored.HasName(path.substr(0, dot)))
            return true;
    }
    return ignored.HasName(path);
}

// Anything else is plain text. A long string is written with blanks before it.
bool IsFormText(std::wstring_view value) {
    return TrimLeft(value).find_first_of(L"#'(<[{") == 0;
}

std::optional<TValue> ParseFloat(std::wstring_view text) {
    try {
        return TValue::Float(ParseValue(text).AsFloat());
    } catch (const EReadError&) {
        return std::nullopt;
    }
}

// Nothing when the property is to stay as it is.
std::optional<TValue> FromPlainText(TPropertyKind kind, std::wstring_view text) {
    switch (kind) {
    case TPropertyKind::Integer: {
        const std::optional<std::int64_t> number = ParseInt64(text);
        return number ? TValue::Integer(*number) : TValue::Ident(text);
    }
    case TPropertyKind::Char: return TValueTraits<wchar_t>::ToValue(text.empty() ? L'\0' : text.front());
    case TPropertyKind::Enumeration: return TValue::Ident(text);
    case TPropertyKind::Float: return ParseFloat(text);
    case TPropertyKind::String: return TValue::String(text);
    case TPropertyKind::Set: return ParseValue(Format(L"[%s]", text));
    case TPropertyKind::Strings: return text.empty() ? std::optional(TValue::List({})) : std::nullopt;
    default: return std::nullopt;
    }
}

void SetValueProperty(TPersistent& object, const TProperty& property, std::wstring_view text) {
    const std::optional<TValue> value = IsFormText(text) ? ParseValue(text) : FromPlainText(property.Kind, text);
    if (!value)
        return;
    try {
        property.Set(object, *value);
    } catch (const EReadError&) {
        if (property.Kind == TPropertyKind::Integer && value->Kind() == TValueKind::Ident)
            throw EReadError(Format(L"Invalid Ident value: %s=%s", property.Name, text));
        throw;
    }
}

// All that a skin can do with a part or a reference is to empty it.
void EmptyObjectProperty(TPersistent& object, const TProperty& property) {
    if (property.SetTarget)
        property.SetTarget(object, nullptr);
    else if (TPersistent* part = property.Target(object); !dynamic_cast<TCollection*>(part))
        part->Assign(nullptr);
}

// The items of a collection, each with its lines, up to the closing bracket; they are read only to see them whole.
void SkipItems(TFormTextParser& parser) {
    while (!parser.Accept(L'>')) {
        parser.ExpectWord(L"item");
        while (!parser.AcceptWord(L"end")) {
            parser.ReadName();
            parser.Expect(L'=');
            if (parser.Accept(L'<'))
                SkipItems(parser);
            else
                parser.ReadValue();
        }
    }
}

// A skin sets a collection item by item, as in Items[0].Caption. One given whole is read, then passed over where the
// property holds an object; it fits no other property.
void PassOverCollection(const TProperty& property, std::wstring_view text) {
    TFormTextParser parser(text);
    parser.Expect(L'<');
    SkipItems(parser);
    const bool holdsObject = property.Kind == TPropertyKind::Object || property.Kind == TPropertyKind::Reference ||
                             property.Kind == TPropertyKind::Strings;
    if (!parser.AtEnd() || !holdsObject)
        ThrowInvalidValue();
}

void SetProperty(TPersistent& object, const TProperty& property, std::wstring_view text) {
    if (TrimLeft(text).starts_with(L'<'))
        return PassOverCollection(property, text);
    if (property.Set)
        SetValueProperty(object, property, text);
    else if (property.Target && text.empty())
        EmptyObjectProperty(object, property);

    auto* font = dynamic_cast<TRdFont*>(&object);
    if (font && font->BaseHeight() != 0 && IsOneOf(property.Name, {L"Height", L"Size"}))
        font->SetBaseHeight(font->Height());
}

void SetDefinedProperty(const TSkinReader& reader, const TPropertyPlace& place, std::wstring_view text) {
    auto* picture = dynamic_cast<TPicture*>(place.Object);
    if (picture && picture->Graphic() && !reader.ForceUseSkinPic && !IsFromSkin(*picture))
        return;
    const TValue value = IsFormText(text) || ParseInt64(text) ? ParseValue(text) : TValue::String(text);
    if (picture && reader.ForceUseSkinPic)
        picture->Clear();
    ReadDefinedProperty(*place.Object, place.Name, value, reader.Root);
    if (auto* descriptor = picture ? dynamic_cast<TRdgImage*>(picture->Graphic()) : nullptr)
        SetStringsValue(descriptor->Values(), kSkinMark, L"");
}

} // namespace

TTexts ListSkinValues(TPersistent& object, const TPersistent* root) {
    const auto belongsToSkin = [&](const TProperty& property) {
        if (property.Target)
            return !dynamic_cast<const TRdSkinClass*>(property.Target(object));
        return !IsOneOf(property.Name, {L"Left", L"Top", L"Width", L"Height", L"TabOrder"});
    };
    TTexts lines;
    for (const TPathValue& stored : StoredValues(object, root, belongsToSkin)) {
        if (!IsOneOf(stored.Path, {L"Caption", L"Text", L"Lines.Strings", L"DesignSize"}))
            lines.push_back(stored.Path + L'=' + FormatValue(stored.Value));
    }
    return lines;
}

void TSkinReader::ApplyLine(std::wstring_view line) const {
    const std::wstring_view path = NameOfLine(line);
    if (path == line || IsOneOf(path, {L"class", L"parent", kSkinMark}) || IsIgnored(path, IgnoreValues))
        return;
    const std::optional<TPropertyPlace> place = ResolvePath(Object, path);
    if (place && place->Property)
        SetProperty(*place->Object, *place->Property, ValueOfLine(line));
    else if (place)
        SetDefinedProperty(*this, *place, ValueOfLine(line));
}

void ClearPictures(TPersistent& object, TPicturesToClear which) {
    if (auto* picture = dynamic_cast<TPicture*>(&object)) {
        if (which == TPicturesToClear::All || IsFromSkin(*picture))
            picture->Clear();
        return;
    }
    for (const TProperty* property : object.Properties().All()) {
        TPersistent* part = property->Target && property->IsStored(object) ? property->Target(object) : nullptr;
        const auto* component = dynamic_cast<const TComponent*>(part);
        if (part && (!component || component->Owner() == &object))
            ClearPictures(*part, which);
    }
    if (const auto* collection = dynamic_cast<const TCollection*>(&object)) {
        for (int index = 0; index < collection->Count(); ++index)
            ClearPictures(collection->Item(index), which);
    }
}

} // namespace vexo
