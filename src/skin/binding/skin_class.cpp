#include "skin/binding/skin_class.h"

#include "base/format.h"
#include "imaging/descriptor/web_res.h"
#include "imaging/png/scratch_images.h"
#include "skin/binding/rd_font.h"
#include "skin/binding/skin_values.h"
#include "ui/control.h"
#include "ui/property.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace vexo {
namespace {

// False when the table has no such list.
bool LookUpSkin(std::wstring_view typeName, std::wstring_view skinClass, TStringListEx& values) {
    TSkinClassTable& table = SkinClassTable();
    const std::scoped_lock lock(table.Lock);
    const auto type = table.Entries.find(typeName);
    if (type == table.Entries.end())
        return false;
    const auto skin = type->second.find(skinClass);
    if (skin == type->second.end())
        return false;
    skin->second.AssignTo(values);
    return true;
}

} // namespace

TRdSkinClass::TRdSkinClass(TPersistent& owner, TRdSkinClass* parentSkin, TComponent* control)
    : FOwner(owner), FComponent(control ? control : dynamic_cast<TComponent*>(&owner)), FParentSkin(parentSkin) {
    FIgnoreValues.OnChange = [this] { OnChange(); };
    if (FParentSkin)
        FParentSkin->FChildren.push_back(this);
}

TRdSkinClass::~TRdSkinClass() {
    for (TRdSkinClass* child : FChildren)
        child->FParentSkin = nullptr;
    if (FParentSkin)
        std::erase(FParentSkin->FChildren, this);
}

const TPropertyTable& TRdSkinClass::Properties() const {
    using T = TRdSkinClass;
    const auto ignore = [](T&, const TTexts&) {};
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdSkinClass", TPersistent::Properties())
        .Add(L"IgnoreValues", [](const T& skin) { return skin.FIgnoreValues.Lines(); },
             [](T& skin, TTexts lines) { skin.FIgnoreValues.SetLines(std::move(lines)); })
        .Add(L"SkinValues", &T::SkinValues, ignore).NotStored()
        .Add(L"CurrentValues", &T::CurrentValues, ignore).NotStored()
        .Add(L"ClearOwnerPic", &T::ClearOwnerPic, &T::SetClearOwnerPic).NotStored()
        .Add(L"ForceUseSkinPic", &T::ForceUseSkinPic, &T::SetForceUseSkinPic).NotStored()
        .Object(L"Draw", &T::Draw)
        .Add(L"SkinClass", &T::SkinClass, &T::SetSkinClass).StoredIf(&T::IsSkinClassStored).Default(std::wstring());
    // clang-format on
    return table;
}

bool TRdSkinClass::IsSkinClassStored() const {
    const auto* font = dynamic_cast<const TRdFont*>(&FOwner);
    return !font || !dynamic_cast<const TRdFont*>(font->LinkedParent()) || font->IsStored(TFontValue::AllSkin);
}

void TRdSkinClass::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TRdSkinClass*>(source);
    if (source && !other)
        return TPersistent::Assign(source);
    if (TTexts ignored = other ? other->FIgnoreValues.Lines() : TTexts(); ignored != FIgnoreValues.Lines())
        FIgnoreValues.SetLines(std::move(ignored));
    SetSkinClass(other ? other->FSkinClass : std::wstring());
}

bool TRdSkinClass::SameAs(const TRdSkinClass& other) const {
    return SameText(FSkinClass, other.FSkinClass) && FIgnoreValues.Lines() == other.FIgnoreValues.Lines();
}

bool TRdSkinClass::IsEmpty() const {
    return FSkinClass.empty() && FIgnoreValues.Empty() && FDraw.IsPlain();
}

TControl* TRdSkinClass::Control() const {
    return dynamic_cast<TControl*>(FComponent);
}

void TRdSkinClass::SetSkinClass(std::wstring_view value) {
    if (!SameText(value, FSkinClass)) {
        FSkinClass = value;
        ApplyUnlessBusy();
    } else if (FComponent && !FComponent->IsReading()) {
        return;
    }
    OnChange();
}

std::wstring_view TRdSkinClass::TypeName() const {
    return FTypeName.empty() ? FOwner.ClassName() : FTypeName;
}

void TRdSkinClass::SetClearOwnerPic(bool value) {
    if (std::exchange(FClearOwnerPic, value) != value && value)
        ClearPictures(FOwner, TPicturesToClear::All);
}

void TRdSkinClass::SetForceUseSkinPic(bool value) {
    if (std::exchange(FForceUseSkinPic, value) != value && value)
        ApplyUnlessBusy();
}

void TRdSkinClass::ApplyUnlessBusy() {
    if (!FComponent || !(FComponent->IsLoading() || FComponent->ComponentState().Contains(TComponentFlag::csUpdating)))
        ApplySkin();
}

void TRdSkinClass::ApplySkin(bool includeChildren) {
    FSkinValues.Clear();
    if (FSkinClass.empty() || !LookUpSkin(TypeName(), FSkinClass, FSkinValues))
        return;
    const auto applyChildren = [&] {
        for (std::size_t index = 0; includeChildren && index < FChildren.size(); ++index)
            FChildren[index]->ApplySkin();
    };
    try {
        ApplyValues();
    } catch (...) {
        applyChildren();
        throw;
    }
    applyChildren();
}

void TRdSkinClass::ApplyValues() {
    std::optional<TRdFont::TUpdate> fontUpdate;
    if (auto* font = dynamic_cast<TRdFont*>(&FOwner))
        fontUpdate.emplace(*font);
    std::optional<TScopedMember<TComponentFlag>> updating;
    if (FComponent) {
        if (FComponent->IsDesigning())
            ClearPictures(FOwner, TPicturesToClear::FromSkin);
        updating.emplace(FComponent->ComponentState(), TComponentFlag::csUpdating);
    }
    const TSkinReader reader{FOwner, FComponent, FIgnoreValues, FForceUseSkinPic};
    // A copy, since a line may have the skin applied anew.
    for (const std::wstring& line : TTexts(SkinValues()))
        reader.ApplyLine(line);
}

TTexts TRdSkinClass::CurrentValues() const {
    if (FListingValues)
        return {};
    const TScopedValue listing(FListingValues, true);
    std::wstring_view name = FSkinClass;
    if (name.empty() && FComponent)
        name = FComponent->Name();
    if (name.empty())
        name = FOwner.ClassName().substr(1);

    TTexts lines = ListSkinValues(FOwner, FComponent);
    lines.insert(lines.begin(), {Format(L"[%s]", name), Format(L"class=%s", TypeName())});
    return lines;
}

void TRdSkinClass::CreateBackBuffer() {
    if (FCompositor.BackBuffer)
        return;
    FCompositor.BackBuffer = NewLayerImage({1, 1});
    FCompositor.Background = NewLayerImage({1, 1});
}

} // namespace vexo
