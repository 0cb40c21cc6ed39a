#include "installer/forms/feature_slides.h"

#include "base/format.h"
#include "installer/language/language.h"
#include "skin/animator/animator.h"
#include "skin/controls/image_button.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;

enum TSlideLayer { kPicture, kFloatingPicture, kTitle, kDescription, kLayerCount };

struct TSlideTexts {
    const wchar_t* Title;
    const wchar_t* Description;
};

constexpr TSlideTexts kEnglishTexts[] = {
    {L"Fully Featured Screen Recorder", L"Capture everything on your PC into HD videos. A smart choice for tutorials, "
                                        L"presentations, games, 4K films, etc."},
    {L"All-round Screenshot Tool", L"Meet all your daily screenshots requirements including capturing scrolling "
                                   L"windows, adding annotations, and sharing."},
    {L"Powerful Webcam Recording",
     L"Easily remove or\u00A0replace the webcam\u00A0background\u00A0with any preferred "
     L"picture. And brightness adjustment can perfectly fit more recording environments."},
    {L"HD Gaming Recording", L"Professional game recording with system booster engine brings you a smoother HD gaming "
                             L"recording experience than ever."},
    {L"Easy-to-Use Video Editor", L"Quickly edit your videos easily by adding animations/stickers, transitions, "
                                  L"effects, captions/subtitles, filters, and more."},
};

template <typename T>
T& NumberedComponent(const TComponent& form, std::wstring_view name, std::size_t number) {
    return dynamic_cast<T&>(*form.FindComponent(Format(L"%s%d", name, number)));
}

void InitSlide(TRdAnimator& animator, std::size_t index, const TLanguage& language) {
    const TSlideTexts& english = kEnglishTexts[index];
    animator.Layer(kTitle).SetText(language.GetText(Format(L"M_FuncTitle%d", index + 1), english.Title));
    animator.Layer(kDescription).SetText(language.GetText(Format(L"M_FuncDes%d", index + 1), english.Description));
    for (const TSlideLayer picture : {kPicture, kFloatingPicture}) {
        TRdAniLayer& layer = animator.Layer(picture);
        layer.SetImageLeft((animator.DrawBox()->Width() - layer.ImageWidth()) / 2);
    }
}

// The picture is there at once, the texts fade in, and the floating picture drops into its place.
std::vector<AnimatorPic> ScriptOf(std::size_t index) {
    std::vector<AnimatorPic> pics(kLayerCount);
    pics[kPicture] = {.ShowOpaque = true};
    pics[kFloatingPicture] = {
        .StartTop = -30, .MoveStage = 1, .MoveTime = 350ms, .ShowStage = index == 1 ? 0 : 1, .FadeWhileMoving = true};
    return pics;
}

} // namespace

TFeatureSlides::TFeatureSlides(const TComponent& form, const TLanguage& language) {
    for (std::size_t index = 0; index < std::size(kEnglishTexts); ++index) {
        auto& animator = NumberedComponent<TRdAnimator>(form, L"RdAnimator", index);
        InitSlide(animator, index, language);
        auto& dot = NumberedComponent<TRdImageButton>(form, L"btn_page", index);
        dot.OnMouseDown = [this, index](auto&&...) { ShowSlide(index); };
        FSlides.push_back({&dot, std::make_unique<AnimatorThread>(animator, ScriptOf(index), [this] { NextSlide(); })});
    }
    ShowSlide(0);
}

TFeatureSlides::~TFeatureSlides() {
    // All are stopped before the first is waited for, since that wait would serve another's hand-over.
    for (const TSlide& slide : FSlides) {
        slide.Dot->OnMouseDown = nullptr;
        slide.Thread->Stop();
    }
}

void TFeatureSlides::ShowSlide(std::size_t index) {
    FCurrentSlide = index;
    for (const TSlide& slide : FSlides) {
        const bool current = &slide == &FSlides[index];
        slide.Dot->SetDrawState(current ? TDrawState::Selected : TDrawState::Normal);
        if (!current)
            slide.Thread->Stop();
    }
    FSlides[index].Thread->Play();
}

} // namespace vexo
