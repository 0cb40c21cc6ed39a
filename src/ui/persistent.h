#pragma once

#include "base/event.h"
#include "base/exception.h"
#include "base/scope.h"

#include <string_view>

namespace vexo {

class TFiler;
class TPersistent;
class TPropertyTable;

// The argument is the sender.
using TNotifyEvent = TEvent<TPersistent&>;

// An object cannot take its value from an object of that class.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A call that the object's present state does not allow.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// Cancels what a handler was called for; nothing reports it.
class EAbort : public Exception {
public:
    EAbort() : Exception(L"Operation aborted") {}
};

// An object whose state can be copied, and read and written by name (see property.h). Others point to it, so it never
// moves.
class TPersistent : TPinned {
public:
    TPersistent() = default;
    virtual ~TPersistent() = default;

    virtual const TPropertyTable& Properties() const;
    // The name of the nearest class that has a property table.
    std::wstring_view ClassName() const;

    // Takes the state of `source`; classes that have an empty state take null for it. An override leaves a source that
    // it does not know to its base, which asks the source's AssignTo and at last throws EConvertError.
    virtual void Assign(const TPersistent* source);

    // Reads and writes the values that are not in the property table (see filer.h).
    virtual void DefineProperties(TFiler& filer);

protected:
    virtual void AssignTo(TPersistent& destination) const;
};

} // namespace vexo
