#include "ui/form.h"

#include "ui/screen.h"

#include <algorithm>
#include <utility>

namespace vexo {
namespace {

void RequireFocusable(bool focusable) {
    if (!focusable)
        throw EInvalidOperation(L"Cannot focus a disabled or invisible window");
}

} // namespace

void TForm::SetActiveControl(TWinControl* control) {
    if (control && !ContainsControl(control))
        throw EInvalidOperation(L"The active control must lie on its form");
    FActiveControl = control == this ? nullptr : control;
    if (FActive && !IsDestroying())
        PassFocusOn();
    if (!FActiveControl)
        SetFocusedControl(*this);
}

void TForm::PassFocusOn() {
    ::SetFocus(FActiveControl && FActiveControl->CanFocus() ? FActiveControl->Handle() : Handle());
}

void TForm::FocusControl(TWinControl& control) {
    RequireFocusable(control.CanFocus() && Visible() && Enabled());
    SetActiveControl(&control);
    PassFocusOn();
}

void TForm::SetFocus() {
    RequireFocusable(Visible() && Enabled());
    PassFocusOn();
}

void TForm::DefocusControl(TWinControl& control) {
    if (control.ContainsControl(FActiveControl))
        SetActiveControl(nullptr);
}

// The control is being hidden, disabled or removed.
void TForm::ForgetControl(TWinControl& control) {
    DefocusControl(control);
    if (control.ContainsControl(FEntered))
        FEntered = control.Parent();
}

void TForm::SetFocusedControl(TWinControl& control) {
    TWinControl* const active = &control == this ? nullptr : &control;
    FActiveControl = active;
    // A handler may send the focus elsewhere, and that call then finishes the work.
    while (FActiveControl == active && !FEntered->ContainsControl(&control)) {
        TWinControl* left = std::exchange(FEntered, FEntered->Parent());
        if (!left->IsDestroying())
            left->DoExit();
    }
    while (FActiveControl == active && FEntered != &control) {
        TWinControl* next = &control;
        while (next->Parent() != FEntered)
            next = next->Parent();
        FEntered = next;
        if (!next->IsDestroying())
            next->DoEnter();
    }
}

void TForm::SelectNext(bool forwards) {
    if (TWinControl* next = NextTabStop(forwards))
        FocusControl(*next);
}

TWinControl* TForm::NextTabStop(bool forwards) const {
    std::vector<TWinControl*> order = TabOrderList();
    if (!forwards)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, FActiveControl); current != order.end())
        std::rotate(order.begin(), current + 1, order.end());
    const auto next =
        std::ranges::find_if(order, [](TWinControl* control) { return control->TabStop() && control->CanFocus(); });
    return next == order.end() ? nullptr : *next;
}

// OnActivate and OnDeactivate tell of changes between the program's own forms, not between programs.
void TForm::ActivationChanged(bool active) {
    FActive = active;
    if (!active || Screen().FActiveForm == this)
        return;
    if (TForm* previous = std::exchange(Screen().FActiveForm, this))
        previous->Perform(CM_DEACTIVATE);
    Perform(CM_ACTIVATE);
}

void TForm::GiveUpActivation() {
    if (Screen().FActiveForm != this)
        return;
    Screen().FActiveForm = nullptr;
    Perform(CM_DEACTIVATE);
}

} // namespace vexo
