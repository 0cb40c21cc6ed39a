#include "skin/controls/page_note.h"

#include "base/exception.h"
#include "ui/property.h"

#include <algorithm>

namespace vexo {

TPageTab::~TPageTab() {
    if (FNote)
        FNote->RemovePage(*this);
}

const TPropertyTable& TPageTab::Properties() const {
    static const TPropertyTable table =
        TProperties<TPageTab>(L"TPageTab", TPanel::Properties()).Add(L"TabName", &TPageTab::TabName);
    return table;
}

void TPageTab::SetParent(TWinControl* parent) {
    if (parent == Parent())
        return;
    if (TPageNote* old = std::exchange(FNote, dynamic_cast<TPageNote*>(parent)))
        old->RemovePage(*this);
    TPanel::SetParent(parent);
    if (FNote)
        FNote->AddPage(*this);
}

void TPageTab::WndProc(TMessage& message) {
    if (message.Msg == WM_NCHITTEST && FNote && !FNote->EditTabs)
        message.Result = HTTRANSPARENT;
    else
        TPanel::WndProc(message);
}

TPageNote::TPageNote(TComponent* owner) : TWinControl(owner) {
    ControlStyle().Include(TControlStyleFlag::csAcceptsControls);
    ControlStyle().Include(TControlStyleFlag::csOpaque);
    SetBounds(0, 0, 150, 150);
}

// Its pages go with it, the last first, through their owner. One that nobody holds stays, without a container.
TPageNote::~TPageNote() {
    FActivePage = nullptr;
    while (!FPages.empty()) {
        TPageTab& page = *FPages.back();
        FPages.pop_back();
        page.FNote = nullptr;
        if (TComponent* owner = page.Owner())
            Guarded([&] { owner->Destroy(page); });
    }
}

const TPropertyTable& TPageNote::Properties() const {
    using T = TPageNote;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TPageNote", TWinControl::Properties())
        .Reference(L"ActivePage", &T::ActivePage, &T::SetActivePage)
        .Add(L"TabIndex", &T::TabIndex, &T::SetTabIndex).Default(-1)
        .ReadOnly(L"TabCount", &T::TabCount)
        .Add(L"EditTabs", &T::EditTabs);
    // clang-format on
    return table;
}

void TPageNote::ShowControl(TControl& control) {
    SetTabIndex(IndexOf(&control));
    TWinControl::ShowControl(control);
    if (!FActivePage)
        return;
    for (TControl* child : std::vector(Controls())) {
        if (IndexOf(child) < 0)
            child->SetParent(FActivePage);
    }
}

void TPageNote::SetTabIndex(int index) {
    if (index >= 0 && index < TabCount())
        SetActivePage(FPages[index]);
}

// The new page comes before the old one goes, so that the container never shows between them.
void TPageNote::SetActivePage(TPageTab* page) {
    if (page == FActivePage || IndexOf(page) < 0)
        return;
    TPageTab* old = std::exchange(FActivePage, page);
    page->SetVisible(true);
    page->BringToFront();
    if (old)
        old->SetVisible(false);
}

int TPageNote::IndexOf(const TControl* page) const {
    const auto found = std::ranges::find(FPages, page);
    return found != FPages.end() ? static_cast<int>(found - FPages.begin()) : -1;
}

void TPageNote::AddPage(TPageTab& page) {
    page.ControlStyle().Include(TControlStyleFlag::csNoDesignVisible);
    page.SetAlign(TAlign::alClient);
    page.SetBevelOuter(TBevelCut::bvNone);
    page.SetCaption({});
    FPages.insert(FPages.begin() + (TabIndex() + 1), &page);
    SetActivePage(&page);
}

void TPageNote::RemovePage(const TPageTab& page) {
    const int index = IndexOf(&page);
    std::erase(FPages, &page);
    if (&page != FActivePage)
        return;
    FActivePage = nullptr;
    if (!FPages.empty() && !IsDestroying())
        SetTabIndex(index % TabCount());
}

} // namespace vexo
