// Painting one frame of a slide on the download page, against the time that a frame has.

#include "bench/measure.h"

#include "base/encoding.h"
#include "base/main_thread.h"
#include "base/message_pump.h"
#include "base/program.h"
#include "base/text.h"
#include "imaging/startup.h"
#include "installer/language/language.h"
#include "installer/product.h"
#include "skin/animator/animator.h"
#include "skin/controls/page_note.h"
#include "skin/startup.h"
#include "ui/class_registry.h"
#include "ui/form.h"
#include "ui/form_reader.h"

#include <vector>

namespace vexo {
namespace {

constexpr TSeconds kFrameDelay = std::chrono::milliseconds(18);
constexpr int kFrames = 201;

// The main form's looks without its behaviour.
void LoadMainFormLooks(TForm& form) {
    TTexts lines = SplitLines(DecodeTextFile(ResourceData(L"main_form"), kUtf8CodePage));
    std::erase_if(lines, [](std::wstring_view line) { return Trim(line).starts_with(L"On"); });
    LoadFormText(form, ReplaceAll(Join(lines, L"\n"), L"TfrmKVRDownloader", L"TForm"));
}

template <typename T>
T& Named(TForm& form, std::wstring_view name) {
    return dynamic_cast<T&>(*form.FindComponent(name));
}

// The third slide has the longest texts.
TRdAnimator& ShowSlide(TForm& form) {
    TLanguage language(kProductCode);
    language.LoadLanguage(L"English");
    auto& slide = Named<TRdAnimator>(form, L"RdAnimator2");
    slide.Layer(2).SetText(language.GetText(L"M_FuncTitle3", L""));
    slide.Layer(3).SetText(language.GetText(L"M_FuncDes3", L""));
    slide.SetVisible(true);
    Named<TPageNote>(form, L"PageNoteInstall").SetActivePage(&Named<TPageTab>(form, L"PageTab_Download"));
    form.Show();
    ProcessMessages();
    return slide;
}

TSeconds MedianFrame(TRdAnimator& slide) {
    std::vector<TSeconds> times(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        times[frame] = TimeOf([&] {
            slide.Layer(0).SetImageTop(1 + frame % 30);
            ProcessMessages();
        });
    }
    std::ranges::sort(times);
    return times[kFrames / 2];
}

} // namespace
} // namespace vexo

int main() {
    using namespace vexo;

    const TMainThread mainThread;
    const TImagingStartup imaging;
    RegisterStandardClasses();
    const TSkinStartup skin;

    TForm form(nullptr);
    LoadMainFormLooks(form);
    const TSeconds frame = MedianFrame(ShowSlide(form));
    std::printf("slide-frame %.2f of the 18 ms between frames (%.1f ms, the median of %d)\n", frame / kFrameDelay,
                frame.count() * 1000, kFrames);
}
