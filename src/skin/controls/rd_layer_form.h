#pragma once

#include "skin/binding/layer_surface.h"
#include "skin/binding/skinned_window.h"
#include "ui/form.h"

namespace vexo {

// A frameless form of which every pixel has an alpha of its own. It paints itself and all its controls into one image,
// and the desktop shows wherever they leave that transparent.
class TRdLayerForm : public TSkinnedWindow<TForm>, public TLayerSurface {
public:
    explicit TRdLayerForm(TComponent* owner);

    TWinControl& LayerWindow() override { return *this; }
    const TRdSkinClass& LayerSkin() const override { return AllSkin(); }

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    void PaintWindow(HDC dc) override;

    // AlphaBlendValue always applies.
    static bool AlphaBlend() { return true; }
    static void SetAlphaBlend(bool /*blend*/) {}

    // Paints the image and puts it on the screen.
    void UpdateLayer();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWindowHandle(const TCreateParams& params) override;
    void UpdateLayeredAttributes() override;
    void DoShow() override;
    void Resize() override;

    virtual void EnsureLayeredStyle();

private:
    void UpdateLayerIfResized();

    TSize FLayerSize;
};

} // namespace vexo
