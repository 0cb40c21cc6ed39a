#pragma once

#include "base/win32.h"
#include "imaging/rd_timer.h"
#include "skin/binding/skin_class.h"
#include "skin/window/form_skin_options.h"
#include "ui/component.h"
#include "ui/graphics/canvas.h"
#include "ui/graphics/picture.h"
#include "ui/message.h"

#include <cstdint>

namespace vexo {

class TForm;
class TRdFormShadowBg;
class TWinControl;

// Makes a borderless form look like a finished window: a shadow and a border line around it, shaped corners, no black
// flash when it first shows, and a maximised size that leaves the taskbar free. It skins its owner, from the moment
// that the form has been read or Attach is called. A window can have only one. Main thread only.
class TRdFormSkin : public TComponent {
public:
    explicit TRdFormSkin(TComponent* owner);
    ~TRdFormSkin() override;

    const TPropertyTable& Properties() const override;

    // For a form skin that is made by code.
    void Attach();

    // The skinned window, and the same as a form if it is one.
    TWinControl* OwnerWindow() const { return FWindow; }
    TForm* OwnerForm() const { return FForm; }
    void SetOwnerForm(TWinControl* window);

    // Shows the form fully transparent at first, until it has had time to paint. It needs the form's AlphaBlend.
    bool FixFlashBlack() const { return FFixFlashBlack; }
    void SetFixFlashBlack(bool value);
    TColor FormColor() const;
    void SetFormColor(TColor value);

    TPicture& PicShadow() { return FPicShadow; }
    TRdFormSkinBkgOpt& PicShadowOption() { return FPicShadowOption; }
    TEllipseSize& EllipseSize() { return FEllipseSize; }
    TBorderLines& BorderLines() { return FBorderLines; }
    TShadowFrame& ShadowFrame() { return FShadowFrame; }
    TRdSkinClass& AllSkin() { return FAllSkin; }
    void SetAllSkin(const TRdSkinClass& value);

    TRdFormShadowBg& ShadowWindow() const { return *FShadow; }
    // Whether the main form is on its way back from the taskbar; its shadow waits for its first paint.
    bool IsRestoring() const { return FRestoring; }

    // The shadow has been drawn, and the handler may add to it on ShadowCanvas, which is null at all other times.
    TNotifyEvent OnShadowPaintEnd;
    TCanvas* ShadowCanvas() const { return FShadowCanvas; }
    // Draws the picture and the border line of a shadow window of this size.
    void PaintShadow(TCanvas& canvas, TSize size);
    // Fills the client area of the form with FormColor.
    virtual void PaintBackground(TCanvas& canvas);

protected:
    void Loaded() override;
    void Notification(TComponent& removed) override;
    virtual void OwnerResized();

private:
    void TakeOwner(TWinControl* window);
    void HookOwner();
    void UnhookOwner();
    bool IsLive() const;
    void ApplyOptions();
    void ApplyRegion();
    void RepaintShadow();
    void ShadowFrameChanged();
    void DropShadowHandle();

    // form_skin_messages.cpp
    void OwnerWndProc(TMessage& message);
    void BeforeOwnerMessage(TMessage& message);
    void AfterOwnerMessage(TMessage& message);
    void OwnerPosChanged(const WINDOWPOS& position);
    void OwnerShowingChanged();
    void OwnerPainted();
    void FinishRestoring();
    void ApplicationDeactivated();
    void BeginFlashFix();
    void FlashTimer();

    TWinControl* FWindow = nullptr;
    TForm* FForm = nullptr;
    // Empty unless the window is hooked.
    TWndMethod FOwnerWindowProc;
    bool FAttached = false;

    TPicture FPicShadow;
    TRdFormSkinBkgOpt FPicShadowOption;
    TEllipseSize FEllipseSize;
    TBorderLines FBorderLines;
    TShadowFrame FShadowFrame;
    TRdSkinClass FAllSkin{*this};

    bool FFixFlashBlack = false;
    bool FFlashFixArmed = false;
    std::uint8_t FFormAlpha = 0;
    TRdTimer FFlashTimer{this};

    TComponentPtr<TRdFormShadowBg> FShadow;
    TCanvas* FShadowCanvas = nullptr;
    TSize FOwnerSize;
    bool FRestoring = false;
    bool FShowShadowAtPaint = false;
};

// Null when the window has none.
TRdFormSkin* FindFormSkin(const TComponent& window);

} // namespace vexo
