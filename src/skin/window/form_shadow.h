#pragma once

#include "base/win32.h"
#include "imaging/png/png_image.h"
#include "ui/form.h"

#include <cstdint>
#include <optional>

namespace vexo {

class TRdFormSkin;

// What a SyncToOwner is to leave alone or to insist on.
struct TShadowSync {
    bool NoSize = false;
    bool KeepZOrder = false;
    bool NoMove = false;
    bool ForceShow = false;
    bool ForceHide = false;
    // The window to stand behind; the skinned window itself means just in front of that.
    std::optional<HWND> InsertAfter = std::nullopt;
};

// The layered window that shows the shadow and the border line of a skinned form. It stands just in front of the form,
// is transparent over it, and takes neither the mouse nor the activation. The form skin owns it, on the main thread.
class TRdFormShadowBg final : public TForm {
public:
    TRdFormShadowBg(TComponent* owner, TRdFormSkin& skin);

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    void Invalidate() override { RenderShadow(); }

    // Gives it the place, the size, the z-order and the visibility that suit the skinned window now.
    void SyncToOwner(const TShadowSync& sync = {});
    // Puts it back in front of the form, now and a few times more: Windows 7 reorders the windows of a program some
    // time after that has lost the activation.
    void GuardZOrder();

    void RenderShadow();
    // While the window can be seen: at least as large as the window, and up to date.
    const TPngImage& Image() const { return *FImage; }

protected:
    void CreateParams(TCreateParams& params) override;
    void UpdateLayeredAttributes() override { UpdateLayer(); }
    void DoShow() override;
    void DoHide() override;
    void Resize() override;

private:
    bool IsWanted(const TWinControl& owner, const TShadowSync& sync) const;
    void FollowTopmost(HWND owner);
    void Place(HWND owner, const TRect& bounds, const TShadowSync& sync);
    void ZOrderTick();
    void CheckSize();
    void GrowImage();
    void PaintImage();
    void UpdateLayer();

    // What the window was last given.
    struct TLayer {
        TSize Size;
        std::uint8_t Opacity;
        bool operator==(const TLayer&) const = default;
    };

    TRdFormSkin& FSkin;
    TSize FSize{1, 1};
    TPngImagePtr FImage;
    bool FStale = true;
    std::optional<TLayer> FPresented;
    int FZOrderTicks = 0;
};

// Whether this Windows leaves it to the program to keep an owned window next to its owner.
bool NeedsZOrderHelp();

} // namespace vexo
