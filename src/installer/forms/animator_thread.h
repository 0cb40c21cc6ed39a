#pragma once

#include "base/scope.h"
#include "base/thread.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace vexo {

class TRdAnimator;

// What one layer of a slide does during a play. Stages count from 1.
struct AnimatorPic {
    int StartTop = 0;
    int EndTop = 0;
    std::optional<int> StartLeft;
    // The stage in which it moves; 0 for none.
    int MoveStage = 0;
    std::chrono::milliseconds MoveTime{1200};
    // The stage in which it appears; 0 for from the start.
    int ShowStage = 0;
    // It is opaque at once instead of fading in.
    bool ShowOpaque = false;
    // It fades in with the layers that do not move.
    bool FadeBeforeMove = false;
    bool FadeWhileMoving = false;
    // While it fades it does so a little faster, and waits with its move.
    bool ExtraFade = false;
};

struct TLayerPose {
    int Top = 0;
    int Opacity = 0;

    bool operator==(const TLayerPose&) const = default;
};

// Where a moving layer is one frame later.
TLayerPose NextPose(const AnimatorPic& pic, TLayerPose pose, std::chrono::milliseconds frameDelay);

// Plays one slide on a thread of its own whenever it is told to: a fade-in, the stages of moves, a hold, and then
// `onFinished` on the main thread. The animator must outlive it.
class AnimatorThread : TPinned {
public:
    // One script for each layer of the animator.
    AnimatorThread(TRdAnimator& animator, std::vector<AnimatorPic> pics, std::function<void()> onFinished);
    ~AnimatorThread();

    void Play();
    // Hides the slide at once.
    void Stop();

private:
    void Execute(const TThread& thread);
    bool WaitForPlay(const TThread& thread);
    void PrepareLayers();
    bool FadeIn();
    bool PlayStage(int stage);
    bool Pause(std::chrono::milliseconds time);

    TRdAnimator& FAnimator;
    const std::vector<AnimatorPic> FPics;
    const std::function<void()> FOnFinished;

    std::mutex FLock;
    std::condition_variable FChanged;
    // A play is asked for and has not begun; the play that has begun may go on.
    bool FRequested = false;
    bool FRunning = false;

    TThread FThread;
};

} // namespace vexo
