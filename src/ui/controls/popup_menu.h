#pragma once

#include "ui/component.h"
#include "ui/graphics/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TPopupMenu;

// A line of a popup menu. The caption "-" makes it a separator.
class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;

    const TPropertyTable& Properties() const override;
    bool HasParent() const override { return FMenu != nullptr; }

    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(std::wstring_view caption) { FCaption = caption; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }

    TNotifyEvent OnClick;

protected:
    void Notification(TComponent& removed) override;
    void ReadState(TFormReader& reader) override;

private:
    friend class TPopupMenu;

    TComponent* FMenu = nullptr;
    std::wstring FCaption;
    bool FEnabled = true;
};

// A menu that opens at the mouse. It lists its items but does not own them.
class TPopupMenu : public TComponent {
public:
    using TComponent::TComponent;

    const TPropertyTable& Properties() const override;
    std::vector<TComponent*> GetChildren() const override { return {FItems.begin(), FItems.end()}; }

    const std::vector<TMenuItem*>& Items() const { return FItems; }
    void Add(TMenuItem& item);

    // Returns when the menu has closed and the chosen item's OnClick has run. An empty menu does not open.
    virtual void Popup(TPoint screenPoint);

    TNotifyEvent OnPopup;

protected:
    void Notification(TComponent& removed) override;

private:
    std::vector<TMenuItem*> FItems;
};

} // namespace vexo
