#pragma once

#include "base/scope.h"
#include "installer/forms/animator_thread.h"

#include <memory>
#include <vector>

namespace vexo {

class TComponent;
class TLanguage;
class TRdImageButton;

// The five slides of the download page, which play in a loop for as long as this lives, and the dots that show and
// choose the current one. The main form owns it, and it belongs to the main thread.
class TFeatureSlides : TPinned {
public:
    // The form holds "RdAnimator0" to "RdAnimator4" and "btn_page0" to "btn_page4".
    TFeatureSlides(const TComponent& form, const TLanguage& language);
    ~TFeatureSlides();

    void ShowSlide(std::size_t index);

private:
    struct TSlide {
        TRdImageButton* Dot;
        std::unique_ptr<AnimatorThread> Thread;
    };

    void NextSlide() { ShowSlide((FCurrentSlide + 1) % FSlides.size()); }

    std::vector<TSlide> FSlides;
    std::size_t FCurrentSlide = 0;
};

} // namespace vexo
