#include "installer/frames/combo_rec_frame.h"
#include "installer/frames/single_rec_frame.h"

namespace vexo {

TOfferPageFrame* CreateOfferPageFrame(TForm& form, TWinControl& panel, TProductRecommend& offers,
                                      TRdImageButton* closeButtonToImitate, const TInstallingRec& page) {
    TOfferPageFrame* frame = nullptr;
    if (page.Kind() == TPageKind::Single)
        frame = &CreateSingleRecFrame(form, panel, offers, closeButtonToImitate, page.Index);
    else
        frame = &CreateComboRecFrame(form, panel, offers, closeButtonToImitate, page.Index);

    if (!frame->CanBeDeclined()) {
        form.Destroy(*frame);
        return nullptr;
    }
    offers.ShowInstalling(page);
    return frame;
}

} // namespace vexo
