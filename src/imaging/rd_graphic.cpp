#include "imaging/rd_graphic.h"

#include "base/exception.h"
#include "base/scope.h"

#include <algorithm>

namespace vexo {

TRdGraphic::~TRdGraphic() {
    DetachDependants();
}

void TRdGraphic::Changed() {
    NotifyDependants(*this);
    TGraphic::Changed();
}

void TRdGraphic::ChangedEx(TGraphicChange change, const TPersistent* sender) {
    if (change == TGraphicChange::ClearFlag || change == TGraphicChange::SetFlag)
        SetModified(change == TGraphicChange::SetFlag);
    NotifyDependants(sender ? *sender : *this);
    OnChange(*this);
}

void TRdGraphic::AddDependant(TRdGraphic& dependant) {
    const std::scoped_lock lock(FLock);
    if (!IsDependant(&dependant))
        FDependants.push_back(&dependant);
}

void TRdGraphic::RemoveDependant(const TRdGraphic& dependant) {
    const std::scoped_lock lock(FLock);
    std::erase(FDependants, &dependant);
}

void TRdGraphic::NotifyDependants(const TPersistent& sender) {
    const std::scoped_lock lock(FLock);
    // Graphics may depend on one another in a circle.
    if (FNotifying)
        return;
    const TScopedValue notifying(FNotifying, true);
    // A handler may add and remove dependants.
    for (TRdGraphic* dependant : std::vector(FDependants)) {
        if (IsDependant(dependant))
            dependant->ChangedEx(TGraphicChange::Propagated, &sender);
    }
}

void TRdGraphic::DetachDependants() {
    const std::scoped_lock lock(FLock);
    while (!FDependants.empty()) {
        TRdGraphic* dependant = FDependants.back();
        FDependants.pop_back();
        // First, so that the dependant's handlers cannot reach what is left of this graphic.
        dependant->ForgetGraphic(*this);
        Guarded([dependant] { dependant->ChangedEx(TGraphicChange::KeepFlag); });
    }
}

bool TRdGraphic::IsDependant(const TRdGraphic* graphic) const {
    return std::ranges::find(FDependants, graphic) != FDependants.end();
}

} // namespace vexo
