#include "installer/forms/loading_form.h"

#include "base/exception.h"
#include "base/format.h"
#include "imaging/rd_timer.h"
#include "installer/language/language.h"
#include "installer/product.h"
#include "skin/controls/rd_label.h"
#include "ui/application.h"
#include "ui/controls/image.h"
#include "ui/form_reader.h"
#include "ui/graphics/gif_image.h"
#include "ui/property.h"

namespace vexo {

void ShowLoadingForm(const TLanguage& language, std::function<void()> work) {
    MakeComponent<TFormLoading>(&Application(), language, std::move(work))->ShowModal();
}

TFormLoading::TFormLoading(TComponent* owner, const TLanguage& language, std::function<void()> work)
    : TForm(owner), FWork(std::move(work)) {
    LoadForm(*this, L"loading_form");
    lbl_Text->SetCaption(Format(language.GetText(L"M_ReadypgText", L"Preparing for %s installation..."), kProductName));
}

const TPropertyTable& TFormLoading::Properties() const {
    using T = TFormLoading;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TFormLoading", TForm::Properties())
        .Field(L"lbl_Text", &T::lbl_Text)
        .Field(L"Image_installgif", &T::Image_installgif)
        .Field(L"rdtmrWaitting", &T::rdtmrWaitting)
        .Handler(L"FormShow", &T::FormShow)
        .Handler(L"rdtmrWaittingTimer", &T::rdtmrWaittingTimer)
        .Handler(L"btnRdBtn_MainBorderbgMouseDown", &T::Drag);
    // clang-format on
    return table;
}

void TFormLoading::FormShow() {
    constexpr int kEightTimesAsFast = 800;
    if (auto* spinner = dynamic_cast<TGIFImage*>(Image_installgif->Picture().Graphic())) {
        spinner->SetAnimationSpeed(kEightTimesAsFast);
        spinner->SetAnimate(true);
    }
    rdtmrWaitting->SetEnabled(true);
}

void TFormLoading::rdtmrWaittingTimer() {
    rdtmrWaitting->SetEnabled(false);
    Guarded(FWork);
    Close();
}

} // namespace vexo
