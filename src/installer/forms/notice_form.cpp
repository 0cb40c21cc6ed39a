#include "installer/forms/notice_form.h"

#include "installer/language/language.h"
#include "skin/controls/image_button.h"
#include "skin/controls/image_note.h"
#include "skin/controls/rd_label.h"
#include "ui/application.h"
#include "ui/form_reader.h"
#include "ui/property.h"

namespace vexo {

bool ShowNotice(const TLanguage& language, const TNotice& notice) {
    const auto form = MakeComponent<TForm_Notice>(&Application(), language, notice);
    form->ShowModal();
    return form->NoticeAnswer();
}

TForm_Notice::TForm_Notice(TComponent* owner, const TLanguage& language, const TNotice& notice) : TForm(owner) {
    LoadForm(*this, L"notice_form");

    ImageNoteStatus->SetImageIndex(static_cast<int>(notice.Icon));
    lblStatusDes->SetCaption(notice.Text);
    if (notice.ExtraHeight > 0) {
        lblStatusDes->SetTop(lblStatusDes->Top() - notice.ExtraHeight);
        lblStatusDes->SetHeight(lblStatusDes->Height() + 2 * notice.ExtraHeight);
    }

    Btn_Close->SetHint(language.ReadString(L"KVR_frmKVRDownloader", L"btnClose.Hint", L"Close"));
    ButtonOK->SetCaption(language.GetText(L"M_NoticeOK", L"OK"));
    ButtonYes->SetCaption(language.GetText(L"M_NoticeYes", L"Yes"));
    ButtonNO->SetCaption(language.GetText(L"M_NoticeNo", L"No"));
    ButtonOK->SetVisible(notice.Buttons == TNoticeButtons::OK);
    ButtonYes->SetVisible(notice.Buttons == TNoticeButtons::YesNo);
    ButtonNO->SetVisible(notice.Buttons == TNoticeButtons::YesNo);
}

const TPropertyTable& TForm_Notice::Properties() const {
    using T = TForm_Notice;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TForm_Notice", TForm::Properties())
        .Field(L"ImageNoteStatus", &T::ImageNoteStatus)
        .Field(L"lblStatusDes", &T::lblStatusDes)
        .Field(L"ButtonOK", &T::ButtonOK)
        .Field(L"ButtonYes", &T::ButtonYes)
        .Field(L"ButtonNO", &T::ButtonNO)
        .Field(L"Btn_Close", &T::Btn_Close)
        .Handler(L"FormActivate", &T::FormActivate)
        .Handler(L"ButtonYesClick", &T::ButtonYesClick)
        .Handler(L"ButtonNOClick", &T::Dismiss)
        .Handler(L"ButtonOKClick", &T::Dismiss)
        .Handler(L"Btn_CloseClick", &T::Dismiss)
        .Handler(L"ImgborderMouseDown", &T::Drag);
    // clang-format on
    return table;
}

void TForm_Notice::FormActivate() {
    const TForm* main = Application().MainForm();
    if (!main || !IsWindowVisible(main->WindowHandle()) || IsIconic(main->WindowHandle()))
        return;
    SetBounds(main->Left() + (main->Width() - Width()) / 2, main->Top() + (main->Height() - Height()) / 2, Width(),
              Height());
}

void TForm_Notice::ButtonYesClick() {
    FNoticeAnswer = true;
    Close();
}

} // namespace vexo
