#include "ui/persistent.h"

#include "base/format.h"
#include "ui/property.h"

namespace vexo {
namespace {

[[noreturn]] void ThrowCannotAssign(std::wstring_view source, std::wstring_view destination) {
    throw EConvertError(Format(L"Cannot assign a %s to a %s", source, destination));
}

} // namespace

const TPropertyTable& TPersistent::Properties() const {
    static const TPropertyTable table(L"TPersistent", nullptr);
    return table;
}

std::wstring_view TPersistent::ClassName() const {
    return Properties().ClassName();
}

void TPersistent::Assign(const TPersistent* source) {
    if (!source)
        ThrowCannotAssign(L"nil", ClassName());
    source->AssignTo(*this);
}

void TPersistent::DefineProperties(TFiler&) {}

void TPersistent::AssignTo(TPersistent& destination) const {
    ThrowCannotAssign(ClassName(), destination.ClassName());
}

} // namespace vexo
