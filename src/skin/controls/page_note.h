#pragma once

#include "ui/controls/panel.h"

#include <string>
#include <vector>

namespace vexo {

class TPageNote;

// A page of a TPageNote, which it fills. It is a page for as long as that is its parent.
class TPageTab : public TPanel {
public:
    using TPanel::TPanel;
    ~TPageTab() override;

    const TPropertyTable& Properties() const override;
    void SetParent(TWinControl* parent) override;
    void WndProc(TMessage& message) override;

    std::wstring TabName;

private:
    friend class TPageNote;

    TPageNote* FNote = nullptr;
};

// Shows one of its pages at a time, and no tabs. The pages belong to their owner, which is usually the form, but they
// go when the container goes.
class TPageNote : public TWinControl {
public:
    explicit TPageNote(TComponent* owner);
    ~TPageNote() override;

    const TPropertyTable& Properties() const override;
    std::vector<TComponent*> GetChildren() const override { return {FPages.begin(), FPages.end()}; }
    // Also moves children that lie on no page onto the active one.
    void ShowControl(TControl& control) override;

    int TabCount() const { return static_cast<int>(FPages.size()); }
    // -1 without pages. The setters ignore what is no page of this container.
    int TabIndex() const { return IndexOf(FActivePage); }
    void SetTabIndex(int index);
    TPageTab* ActivePage() const { return FActivePage; }
    void SetActivePage(TPageTab* page);

    // Whether the pages take the mouse themselves; otherwise only the controls on them do.
    bool EditTabs = false;

private:
    friend class TPageTab;

    int IndexOf(const TControl* page) const;
    void AddPage(TPageTab& page);
    void RemovePage(const TPageTab& page);

    std::vector<TPageTab*> FPages;
    TPageTab* FActivePage = nullptr;
};

} // namespace vexo
