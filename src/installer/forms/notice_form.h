#pragma once

#include "ui/form.h"

#include <string_view>

namespace vexo {

class TRdImageNote;
class TLanguage;
class TRdImageButton;
class TRdLabel;

enum class TNoticeIcon { Warning, Question };
enum class TNoticeButtons { OK, YesNo };

struct TNotice {
    TNoticeIcon Icon = TNoticeIcon::Warning;
    std::wstring Text;
    TNoticeButtons Buttons = TNoticeButtons::OK;
    // The text gets this many more pixels above and below.
    int ExtraHeight = 0;
};

// The installer's message box: shows a notice and waits until it is closed. True only when the answer was Yes.
bool ShowNotice(const TLanguage& language, const TNotice& notice);

// The window of one notice.
class TForm_Notice final : public TForm {
public:
    TForm_Notice(TComponent* owner, const TLanguage& language, const TNotice& notice);

    const TPropertyTable& Properties() const override;

    bool NoticeAnswer() const { return FNoticeAnswer; }

private:
    void FormActivate();
    void ButtonYesClick();
    void Dismiss() { Close(); }
    void Drag() { DragByMouse(); }

    TRdImageNote* ImageNoteStatus = nullptr;
    TRdLabel* lblStatusDes = nullptr;
    TRdImageButton* ButtonOK = nullptr;
    TRdImageButton* ButtonYes = nullptr;
    TRdImageButton* ButtonNO = nullptr;
    TRdImageButton* Btn_Close = nullptr;

    bool FNoticeAnswer = false;
};

} // namespace vexo
