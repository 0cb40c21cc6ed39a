#pragma once

#include "base/event.h"
#include "imaging/drawing/nine_grid.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

namespace vexo {

// Nine-grid margins and a stretch mode as a property of a control or a picture, which owns it on its own thread.
class TDesignRect : public TPersistent {
public:
    TEvent<> OnChange;

    const TPropertyTable& Properties() const override;
    // Null empties it.
    void Assign(const TPersistent* source) override;

    int Left() const { return FGrid.Left; }
    void SetLeft(int value) { Change(FGrid.Left, value); }
    int Top() const { return FGrid.Top; }
    void SetTop(int value) { Change(FGrid.Top, value); }
    int Right() const { return FGrid.Right; }
    void SetRight(int value) { Change(FGrid.Right, value); }
    int Bottom() const { return FGrid.Bottom; }
    void SetBottom(int value) { Change(FGrid.Bottom, value); }
    TSuperStretchMode StretchMode() const { return FGrid.Mode; }
    void SetStretchMode(TSuperStretchMode value) { Change(FGrid.Mode, value); }

    bool Empty() const { return FGrid == TNineGrid{}; }
    // Always fires OnChange. False changes nothing itself: it asks the owner to choose first margins.
    void SetEmpty(bool value);
    // True during the OnChange of SetEmpty(false).
    bool MarginsRequested() const { return FMarginsRequested; }
    // For the owner's OnChange: if margins were requested, each becomes a third of the picture.
    void AnswerMarginsRequest(TSize picture);

    const TNineGrid& Grid() const { return FGrid; }
    // These two do not fire OnChange.
    void SetGrid(const TNineGrid& grid) { FGrid = grid; }
    void SetMargins(int left, int top, int right, int bottom) { FGrid.SetMargins(left, top, right, bottom); }

protected:
    virtual void Changed() { OnChange(); }
    void AssignTo(TPersistent& destination) const override;

    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }

private:
    TNineGrid FGrid;
    bool FMarginsRequested = false;
};

} // namespace vexo
