#include "imaging/drawing/design_rect.h"

#include "base/scope.h"
#include "ui/property.h"

namespace vexo {

const TPropertyTable& TDesignRect::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TDesignRect>(L"TDesignRect", TPersistent::Properties())
        .Add(L"StretchMode", &TDesignRect::StretchMode, &TDesignRect::SetStretchMode)
        .Add(L"Empty", &TDesignRect::Empty, &TDesignRect::SetEmpty).NotStored()
        .Add(L"Left", &TDesignRect::Left, &TDesignRect::SetLeft)
        .Add(L"Top", &TDesignRect::Top, &TDesignRect::SetTop)
        .Add(L"Right", &TDesignRect::Right, &TDesignRect::SetRight)
        .Add(L"Bottom", &TDesignRect::Bottom, &TDesignRect::SetBottom);
    // clang-format on
    return table;
}

void TDesignRect::Assign(const TPersistent* source) {
    if (!source)
        SetEmpty(true);
    else if (const auto* other = dynamic_cast<const TDesignRect*>(source))
        Change(FGrid, other->FGrid);
    else
        TPersistent::Assign(source);
}

void TDesignRect::AssignTo(TPersistent& destination) const {
    if (auto* other = dynamic_cast<TDesignRect*>(&destination))
        other->SetGrid(FGrid);
    else
        TPersistent::AssignTo(destination);
}

void TDesignRect::SetEmpty(bool value) {
    if (value)
        FGrid = {};
    const TScopedValue request(FMarginsRequested, !value);
    Changed();
}

void TDesignRect::AnswerMarginsRequest(TSize picture) {
    if (FMarginsRequested)
        SetMargins(picture.cx / 3, picture.cy / 3, TNineGrid::kSameAsOpposite, TNineGrid::kSameAsOpposite);
}

} // namespace vexo
