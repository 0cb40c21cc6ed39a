#include "skin/window/form_skin_options.h"

#include "ui/property.h"

#include <typeinfo>

namespace vexo {

void TFormSkinOptions::Assign(const TPersistent* source) {
    if (!source || typeid(*source) != typeid(*this))
        return TPersistent::Assign(source);
    for (const TProperty* property : Properties().All()) {
        if (property->Set)
            property->Set(*this, property->Get(*source));
    }
}

const TPropertyTable& TEllipseSize::Properties() const {
    using T = TEllipseSize;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TEllipseSize", TPersistent::Properties())
        .Add(L"Ellipse", &T::Ellipse, &T::SetEllipse).Default(true)
        .Add(L"Width", &T::Width, &T::SetWidth)
        .Add(L"Height", &T::Height, &T::SetHeight);
    // clang-format on
    return table;
}

const TPropertyTable& TBorderLines::Properties() const {
    using T = TBorderLines;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TBorderLines", TPersistent::Properties())
        .Add(L"Enabled", &T::Enabled, &T::SetEnabled)
        .Add(L"Color", &T::Color, &T::SetColor).Default(clWindowFrame)
        .Add(L"Width", &T::Width, &T::SetWidth).Default(1)
        .Add(L"Left", &T::Left, &T::SetLeft).Default(true)
        .Add(L"Right", &T::Right, &T::SetRight).Default(true)
        .Add(L"Top", &T::Top, &T::SetTop).Default(true)
        .Add(L"Bottom", &T::Bottom, &T::SetBottom).Default(true);
    // clang-format on
    return table;
}

const TPropertyTable& TShadowFrame::Properties() const {
    using T = TShadowFrame;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TShadowFrame", TPersistent::Properties())
        .Add(L"Enabled", &T::Enabled, &T::SetEnabled)
        .Add(L"Left", &T::Left, &T::SetLeft)
        .Add(L"Right", &T::Right, &T::SetRight)
        .Add(L"Top", &T::Top, &T::SetTop)
        .Add(L"Bottom", &T::Bottom, &T::SetBottom)
        .ReadOnly(L"Width", &T::Width)
        .ReadOnly(L"Height", &T::Height);
    // clang-format on
    return table;
}

TRect TShadowFrame::Around(const TRect& form) const {
    return TRect(form.left - FLeft, form.top - FTop, form.right + FRight, form.bottom + FBottom);
}

TRect TShadowFrame::Inside(const TRect& shadow) const {
    return TRect(shadow.left + FLeft, shadow.top + FTop, shadow.right - FRight, shadow.bottom - FBottom);
}

const TPropertyTable& TRdFormSkinBkgOpt::Properties() const {
    using T = TRdFormSkinBkgOpt;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdFormSkinBkgOpt", TDesignRect::Properties())
        .Add(L"PadLeft", &T::PadLeft, &T::SetPadLeft)
        .Add(L"PadTop", &T::PadTop, &T::SetPadTop)
        .Add(L"PadRight", &T::PadRight, &T::SetPadRight)
        .Add(L"PadBottom", &T::PadBottom, &T::SetPadBottom);
    // clang-format on
    return table;
}

TRect TRdFormSkinBkgOpt::Inside(const TRect& shadow) const {
    return TRect(shadow.left + FPadLeft, shadow.top + FPadTop, shadow.right - FPadRight, shadow.bottom - FPadBottom);
}

void TRdFormSkinBkgOpt::AssignTo(TPersistent& destination) const {
    if (auto* other = dynamic_cast<TRdFormSkinBkgOpt*>(&destination)) {
        other->SetPadLeft(FPadLeft);
        other->SetPadTop(FPadTop);
        other->SetPadRight(FPadRight);
        other->SetPadBottom(FPadBottom);
    }
    TDesignRect::AssignTo(destination);
}

} // namespace vexo
