#pragma once

#include "offers/product_recommend.h"
#include "skin/controls/rd_panel.h"
#include "ui/form.h"
#include "ui/frame.h"

#include <string_view>

namespace vexo {

// A frame that shows offers inside a panel of the main form, which owns it, on the main thread.
class TOfferFrame : public TFrame {
public:
    const TPropertyTable& Properties() const override;

    // A control of the form text.
    template <typename T>
    T& Control(std::wstring_view name) const {
        return dynamic_cast<T&>(ComponentNamed(name));
    }

    // Drags the main window.
    void FrameMouseDown(TPersistent& sender, TMouseButton button, TShiftState shift, TPoint point);

protected:
    TOfferFrame(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers);

    TProductRecommend& Offers() const { return FOffers; }
    // The package places the controls, and nothing keeps it from placing them out of sight.
    bool IsInSight(const TControl& control) const;

private:
    TComponent& ComponentNamed(std::wstring_view name) const;

    TForm& FForm;
    TProductRecommend& FOffers;
};

} // namespace vexo
