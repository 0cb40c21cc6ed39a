#pragma once

#include "ui/win_control.h"

namespace vexo {

// A piece of a window with a form text of its own: a derived class calls LoadForm in its constructor.
class TFrame : public TWinControl {
public:
    explicit TFrame(TComponent* owner);

    const TPropertyTable& Properties() const override;
};

} // namespace vexo
