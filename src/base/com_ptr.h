#pragma once

#include "base/handle.h"

#include <objbase.h>

namespace vexo {

inline void ReleaseInterface(IUnknown* object) {
    object->Release();
}

// The owner of one reference to a COM object.
template <typename TInterface>
class TComPtr : public TUniqueHandle<TInterface*, ReleaseInterface> {
public:
    using TUniqueHandle<TInterface*, ReleaseInterface>::TUniqueHandle;

    // A new object, in this process unless the context says otherwise; empty when it cannot be made.
    static TComPtr Create(REFCLSID objectClass, DWORD context = CLSCTX_INPROC_SERVER) {
        TComPtr object;
        CoCreateInstance(objectClass, nullptr, context, IID_PPV_ARGS(object.Put()));
        return object;
    }

    // Another interface of the same object; empty when it has none.
    template <typename TOther>
    TComPtr<TOther> As() const {
        TComPtr<TOther> other;
        if (*this)
            this->Get()->QueryInterface(IID_PPV_ARGS(other.Put()));
        return other;
    }

    TInterface* operator->() const { return this->Get(); }
};

} // namespace vexo
