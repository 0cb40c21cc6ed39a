#pragma once

#include "base/scope.h"
#include "ui/hints.h"

namespace vexo {

// While this lives, hints wrap when they are long, show even when another program is in front, and stay as they are
// while the mouse is on the same control. TSkinStartup has the one instance.
class THintBehaviour : TPinned {
public:
    THintBehaviour();
    ~THintBehaviour();

private:
    THintPolicy FPlainPolicy;
};

} // namespace vexo
