#pragma once

#include "imaging/draw_options.h"
#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"
#include "ui/graphics/graphic.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace vexo {

// What a change does to a graphic's Modified flag.
enum class TGraphicChange {
    Propagated, // Nothing: the change is that of a graphic which this one depends on.
    KeepFlag,
    ClearFlag,
    SetFlag,
};

// The base of our own pictures: access to their pixels, drawing of a part, and word of every change to the graphics
// that draw from them. Dependants are not owned. They may come and go on any thread, and are told on the thread that
// makes the change, with this graphic's lock held.
class TRdGraphic : public TGraphic {
public:
    ~TRdGraphic() override;

    void Changed() override;
    // Tells the dependants, naming this graphic when there is no sender, and then fires OnChange.
    virtual void ChangedEx(TGraphicChange change, const TPersistent* sender = nullptr);

    // A dependant must remove itself before it is destroyed. Adding it again changes nothing.
    void AddDependant(TRdGraphic& dependant);
    void RemoveDependant(const TRdGraphic& dependant);

    // Rows to read or write, from the top; empty where there is none. Good until the picture is next changed or copied.
    virtual std::span<std::uint8_t> Scanline(int row) = 0;
    virtual std::span<std::uint8_t> AlphaScanline(int row) = 0;

    // 32-bit pixels have their alpha in the colour's high byte. Outside the picture the first gives 0 and the second
    // does nothing.
    virtual TColor GetPixel(int x, int y) const = 0;
    virtual void SetPixel(int x, int y, TColor color) = 0;

    // Draws the part `source` of the picture stretched over `target`.
    virtual void DrawEx(TCanvas& canvas, const TRect& target, const TRect& source,
                        const TDrawOptions& options = {}) = 0;

protected:
    virtual void NotifyDependants(const TPersistent& sender);
    // A graphic that this one depends on is being destroyed: drop every reference to it. ChangedEx follows.
    virtual void ForgetGraphic(const TRdGraphic& /*graphic*/) {}

private:
    void DetachDependants();
    bool IsDependant(const TRdGraphic* graphic) const;

    std::recursive_mutex FLock;
    std::vector<TRdGraphic*> FDependants;
    bool FNotifying = false;
};

} // namespace vexo
