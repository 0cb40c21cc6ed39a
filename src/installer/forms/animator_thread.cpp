#include "installer/forms/animator_thread.h"

#include "skin/animator/animator.h"

#include <algorithm>
#include <cstdlib>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr int kFadeStep = 28;
constexpr int kExtraFadeStep = 5;
constexpr auto kFadePause = 10ms;
constexpr auto kHoldTime = 3s;

// A little under a frame, to leave time for the painting.
std::chrono::milliseconds FrameDelay(const TRdAnimator& animator) {
    return 900ms / std::max<int>(animator.FPS(), 1);
}

} // namespace

TLayerPose NextPose(const AnimatorPic& pic, TLayerPose pose, std::chrono::milliseconds frameDelay) {
    const int frames = std::max(static_cast<int>(pic.MoveTime / frameDelay), 1);
    const int stride = std::max(std::abs(pic.EndTop - pic.StartTop) / frames, 1);

    if (pic.FadeWhileMoving) {
        const int framesLeft = std::abs(pic.EndTop - pose.Top) / stride;
        pose.Opacity = std::min<int>(pose.Opacity + kOpaque / std::max(framesLeft, 1), kOpaque);
        if (pic.ExtraFade && pose.Opacity < kOpaque - kExtraFadeStep)
            return {pose.Top, pose.Opacity + kExtraFadeStep};
    }
    return {pose.Top + std::clamp(pic.EndTop - pose.Top, -stride, stride), pose.Opacity};
}

AnimatorThread::AnimatorThread(TRdAnimator& animator, std::vector<AnimatorPic> pics, std::function<void()> onFinished)
    : FAnimator(animator), FPics(std::move(pics)), FOnFinished(std::move(onFinished)),
      FThread([this](const TThread& thread) { Execute(thread); }) {}

AnimatorThread::~AnimatorThread() {
    FThread.Terminate();
    Stop();
}

void AnimatorThread::Play() {
    const std::scoped_lock lock(FLock);
    FRequested = !FRunning;
    FChanged.notify_one();
}

void AnimatorThread::Stop() {
    const std::scoped_lock lock(FLock);
    FRequested = FRunning = false;
    FAnimator.SetVisible(false);
    FChanged.notify_one();
}

void AnimatorThread::Execute(const TThread& thread) {
    const int stageCount = FPics.empty() ? 0 : std::ranges::max(FPics, {}, &AnimatorPic::MoveStage).MoveStage;
    while (WaitForPlay(thread)) {
        bool playing = FadeIn();
        for (int stage = 1; playing && stage <= stageCount; ++stage)
            playing = PlayStage(stage);
        if (!playing || !Pause(kHoldTime))
            continue;
        thread.Synchronize([this] {
            // The user may have chosen another slide while this call waited.
            if (Pause(0ms)) {
                Stop();
                FOnFinished();
            }
        });
    }
}

// The slide is shown under the lock, so that it cannot appear after Stop has hidden it.
bool AnimatorThread::WaitForPlay(const TThread& thread) {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [&] { return FRequested || thread.Terminated(); });
    if (thread.Terminated())
        return false;
    FRequested = false;
    FRunning = true;
    PrepareLayers();
    FAnimator.SetVisible(true);
    return true;
}

// The opacities stay, so a layer fades in only on its first play.
void AnimatorThread::PrepareLayers() {
    for (std::size_t i = 0; i < FPics.size(); ++i) {
        TRdAniLayer& layer = FAnimator.Layer(i);
        layer.SetImageTop(FPics[i].StartTop);
        layer.SetImageLeft(FPics[i].StartLeft.value_or(layer.ImageLeft()));
        layer.SetVisible(FPics[i].ShowStage == 0);
    }
}

// Ends with the pass in which a layer becomes opaque.
bool AnimatorThread::FadeIn() {
    for (bool fading = true; fading;) {
        int highest = 0;
        for (std::size_t i = 0; i < FPics.size(); ++i) {
            TRdAniLayer& layer = FAnimator.Layer(i);
            if (FPics[i].ShowOpaque) {
                layer.SetOpacity(kOpaque);
                continue;
            }
            if (FPics[i].MoveStage == 0 || FPics[i].FadeBeforeMove) {
                highest = std::max(highest, layer.Opacity() + kFadeStep);
                layer.SetOpacity(std::min<int>(layer.Opacity() + kFadeStep, kOpaque));
            }
            if (!Pause(kFadePause))
                return false;
        }
        fading = highest > 0 && highest <= kOpaque;
    }
    return true;
}

bool AnimatorThread::PlayStage(int stage) {
    const auto frameDelay = FrameDelay(FAnimator);
    for (bool moving = true; moving;) {
        moving = false;
        for (std::size_t i = 0; i < FPics.size(); ++i) {
            TRdAniLayer& layer = FAnimator.Layer(i);
            if (FPics[i].ShowStage == stage)
                layer.SetVisible(true);
            if (FPics[i].MoveStage != stage || layer.ImageTop() == FPics[i].EndTop)
                continue;
            const TLayerPose pose = NextPose(FPics[i], {layer.ImageTop(), layer.Opacity()}, frameDelay);
            layer.SetOpacity(pose.Opacity);
            layer.SetImageTop(pose.Top);
            moving = moving || pose.Top != FPics[i].EndTop;
        }
        if (!Pause(frameDelay))
            return false;
    }
    return true;
}

// False, and at once, when the play is stopped.
bool AnimatorThread::Pause(std::chrono::milliseconds time) {
    std::unique_lock lock(FLock);
    return !FChanged.wait_for(lock, time, [&] { return !FRunning; });
}

} // namespace vexo
