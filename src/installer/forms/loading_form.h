#pragma once

#include "ui/form.h"

#include <functional>

namespace vexo {

class TImage;
class TLanguage;
class TRdLabel;
class TRdTimer;

// Shows that the installer is preparing while `work` runs, which must keep the messages flowing.
void ShowLoadingForm(const TLanguage& language, std::function<void()> work);

class TFormLoading final : public TForm {
public:
    TFormLoading(TComponent* owner, const TLanguage& language, std::function<void()> work);

    const TPropertyTable& Properties() const override;

private:
    void FormShow();
    void rdtmrWaittingTimer();
    void Drag() { DragByMouse(); }

    TRdLabel* lbl_Text = nullptr;
    TImage* Image_installgif = nullptr;
    TRdTimer* rdtmrWaitting = nullptr;

    std::function<void()> FWork;
};

} // namespace vexo
