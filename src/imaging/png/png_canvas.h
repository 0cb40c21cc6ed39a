#pragma once

#include "ui/graphics/canvas.h"

namespace vexo {

class TPngImage;

// Draws straight into the pixels of the picture that owns it. The picture gets a DC only when the canvas first needs
// one; that DC belongs to the thread which asked.
class TPngImageCanvas final : public TCanvas {
public:
    explicit TPngImageCanvas(TPngImage& picture) : FPicture(picture) {}

    TFont& FontEx() { return Font(); }
    void SetFontEx(const TFont& value) { Font().Assign(&value); }

protected:
    void CreateHandle() override;

private:
    TPngImage& FPicture;
};

} // namespace vexo
