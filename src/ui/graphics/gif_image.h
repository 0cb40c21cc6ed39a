#pragma once

#include "base/bytes.h"
#include "base/message_window.h"
#include "ui/graphics/graphic.h"

#include <chrono>
#include <memory>

namespace vexo {

// A GIF picture. While it is animated it steps through its frames, over and over, on the message loop of the thread
// that started it, and fires OnChange for each.
class TGIFImage : public TGraphic {
public:
    static const TGraphicClass kGraphicClass;

    TGIFImage();
    ~TGIFImage() override;

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;
    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }

    bool Animate() const { return FAnimate; }
    void SetAnimate(bool value);
    // In per cent of the file's own pace, from 0 (standing still) to 1000.
    int AnimationSpeed() const { return FAnimationSpeed; }
    void SetAnimationSpeed(int value);

    int FrameCount() const;
    int FrameIndex() const { return FFrameIndex; }
    // How long the current frame stays at the current speed.
    std::chrono::milliseconds FrameDelay() const;

    bool Empty() const override { return !FFrames; }
    int Width() const override;
    int Height() const override;
    // The size is the file's: these throw EInvalidGraphic.
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    bool Transparent() const override { return true; }

    void Draw(TCanvas& canvas, const TRect& rect) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    // A TBitmap gets the current frame.
    void AssignTo(TPersistent& destination) const override;

private:
    class TFrames;

    void Load(TBytes file);
    void ScheduleNextFrame();
    void ShowNextFrame();

    TBytes FFile;
    std::unique_ptr<TFrames> FFrames;
    std::unique_ptr<TMessageWindow> FTimerWindow;
    int FFrameIndex = 0;
    int FAnimationSpeed = 100;
    bool FAnimate = false;
};

} // namespace vexo
