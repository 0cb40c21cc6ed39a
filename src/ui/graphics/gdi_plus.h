#pragma once

#include "base/scope.h"
#include "base/win32.h"

#include <algorithm>

// The GDI+ headers need the COM stream types before them.
#include <objidl.h>

#include <gdiplus.h>

namespace vexo {

// Keeps GDI+ running; Windows counts the users. Make it a member ahead of the GDI+ objects that need it.
class TGdiPlusSession : TPinned {
public:
    // Throws when GDI+ does not start.
    TGdiPlusSession();
    ~TGdiPlusSession();

private:
    ULONG_PTR FToken = 0;
};

} // namespace vexo
