#pragma once

#include "ui/controls/label.h"

namespace vexo {

// What forms get for a "TLabel": transparent at first, and antialiased when its Tag says so.
class TTransparentLabel final : public TLabel {
public:
    static constexpr int kAntialiasedTag = 10086;

    explicit TTransparentLabel(TComponent* owner) : TLabel(owner) { SetTransparent(true); }

protected:
    void Paint() override {
        if (Tag() == kAntialiasedTag && !std::exchange(FAntialiasDone, true)) {
            Font().SetQuality(ANTIALIASED_QUALITY);
            Canvas().Font().Assign(&Font());
        }
        TLabel::Paint();
    }

private:
    bool FAntialiasDone = false;
};

} // namespace vexo
