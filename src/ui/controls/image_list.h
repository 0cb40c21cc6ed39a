#pragma once

#include "ui/component.h"
#include "ui/graphics/icon.h"

#include <memory>
#include <vector>

namespace vexo {

class TImageList;

// Tells its holder when an image list changes. Either of the two may go first.
class TChangeLink : TPinned {
public:
    TChangeLink() = default;
    ~TChangeLink();

    // The sender is the list.
    TNotifyEvent OnChange;

private:
    friend class TImageList;

    TImageList* FList = nullptr;
};

// Icons by index.
class TImageList : public TComponent {
public:
    using TComponent::TComponent;
    ~TImageList() override;

    const TPropertyTable& Properties() const override;

    int Count() const { return static_cast<int>(FIcons.size()); }
    // Throws std::out_of_range.
    const TIcon& Icon(int index) const { return *FIcons.at(static_cast<std::size_t>(index)); }
    void AddIcon(const TIcon& icon);
    void Clear();

    void RegisterChanges(TChangeLink& link);
    void UnRegisterChanges(TChangeLink& link);

private:
    void Changed();

    std::vector<std::unique_ptr<TIcon>> FIcons;
    std::vector<TChangeLink*> FLinks;
};

} // namespace vexo
