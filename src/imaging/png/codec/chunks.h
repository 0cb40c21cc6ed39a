#pragma once

// The kinds of chunk. Each belongs to the chunk list of one picture.

#include "base/bytes.h"
#include "imaging/draw_options.h"
#include "imaging/png/codec/png_colors.h"
#include "imaging/png/codec/png_errors.h"
#include "imaging/png/codec/png_header.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// How a picture draws itself. Kept in its "RDPNG" text chunk.
struct TPngDrawSettings {
    std::uint8_t AlphaBlendValue = kOpaque;
    bool GrayMode = false;
    TPngSmoothFilter SmoothFilter = TPngSmoothFilter::psfDefault;

    bool operator==(const TPngDrawSettings&) const = default;
};

inline constexpr std::string_view kDrawSettingsKeyword = "RDPNG";

class TPngDocument;

// A chunk of a kind that has no class of its own keeps its data as they are.
class TChunk {
public:
    explicit TChunk(std::string_view name) : FName(name) {}
    virtual ~TChunk() = default;

    const std::string& Name() const { return FName; }

    virtual std::unique_ptr<TChunk> Clone() const { return std::make_unique<TChunk>(*this); }
    virtual void Assign(const TChunk& source) { FData = source.FData; }
    virtual void Load(TByteView data, TPngDocument& owner);
    // Nothing for a chunk that does not belong in the file.
    virtual std::optional<TBytes> Save(const TPngDocument& owner) const;

protected:
    TByteView Data() const { return FData; }

private:
    std::string FName;
    TBytes FData;
};

[[noreturn]] void RaiseIncompatibleChunks();

// Names and copies the class `TSelf`. Assigning another kind of chunk is an error where the pixels depend on this one,
// and does nothing elsewhere.
template <typename TSelf, typename TBase = TChunk>
class TChunkOf : public TBase {
public:
    static constexpr bool kShapesPixels = false;

    explicit TChunkOf(std::string_view name = TSelf::kName) : TBase(name) {}

    std::unique_ptr<TChunk> Clone() const override { return std::make_unique<TSelf>(static_cast<const TSelf&>(*this)); }

    void Assign(const TChunk& source) override {
        if (source.Name() == TSelf::kName)
            static_cast<TSelf&>(*this) = dynamic_cast<const TSelf&>(source);
        else if (TSelf::kShapesPixels)
            RaiseIncompatibleChunks();
    }
};

class TChunkIHDR final : public TChunkOf<TChunkIHDR> {
public:
    static constexpr std::string_view kName = "IHDR";
    static constexpr bool kShapesPixels = true;

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    TPngHeader Header;
};

// Stands for the whole run of IDAT chunks, whose bytes the picture keeps with its pixels.
class TChunkIDAT final : public TChunkOf<TChunkIDAT> {
public:
    static constexpr std::string_view kName = "IDAT";
    static constexpr bool kShapesPixels = true;
};

class TChunkIEND final : public TChunkOf<TChunkIEND> {
public:
    static constexpr std::string_view kName = "IEND";
};

// Saves the picture's colour table as it is by then.
class TChunkPLTE final : public TChunkOf<TChunkPLTE> {
public:
    static constexpr std::string_view kName = "PLTE";
    static constexpr bool kShapesPixels = true;

    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    // The entries that were loaded.
    TColorTable Colors(const TPngGamma& gamma) const;
};

class TChunkgAMA final : public TChunkOf<TChunkgAMA> {
public:
    static constexpr std::string_view kName = "gAMA";
    static constexpr bool kShapesPixels = true;

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    std::uint32_t Gamma = 1; // In hundred-thousandths.
};

class TChunktRNS final : public TChunkOf<TChunktRNS> {
public:
    static constexpr std::string_view kName = "tRNS";

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    void SetTransparentColor(TBgra color, const TPngDocument& owner);
    std::optional<TBgra> TransparentColor(const TPngDocument& owner) const;
    // Gives all the entries of a palette one alpha.
    void Fill(std::size_t entries, std::uint8_t alpha);

    // Pixels that are encoded anew have lost their low bytes and been through both gamma tables. The transparent colour
    // must go the same way, or it matches none of them.
    void FollowEncoding(const TPngDocument& owner);

    bool IsSingleColor() const { return FSingleColor; }
    // The alpha of an index into the colour table.
    std::uint8_t AlphaOf(std::size_t index, const TPngHeader& header) const;

private:
    std::uint8_t ValueAt(std::size_t index) const { return index < FValues.size() ? FValues[index] : kOpaque; }
    std::uint8_t Sample(std::size_t channel, const TPngHeader& header) const;

    TBytes FValues; // An alpha for each palette entry, or the 16-bit samples of one colour.
    bool FSingleColor = false;
};

class TChunktEXt : public TChunkOf<TChunktEXt> {
public:
    static constexpr std::string_view kName = "tEXt";

    using TChunkOf::TChunkOf;

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    // Whether this is the picture's "RDPNG" text, which carries its drawing settings. A compressed text never is.
    bool HoldsSettings() const;

    // Both in UTF-8.
    std::string Keyword;
    std::string Text;
};

class TChunkzTXt final : public TChunkOf<TChunkzTXt, TChunktEXt> {
public:
    static constexpr std::string_view kName = "zTXt";

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;
};

class TChunktIME final : public TChunkOf<TChunktIME> {
public:
    static constexpr std::string_view kName = "tIME";

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    std::uint16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
};

class TChunkpHYs final : public TChunkOf<TChunkpHYs> {
public:
    static constexpr std::string_view kName = "pHYs";

    void Load(TByteView data, TPngDocument& owner) override;
    std::optional<TBytes> Save(const TPngDocument& owner) const override;

    std::uint32_t PixelsPerUnitX = 0;
    std::uint32_t PixelsPerUnitY = 0;
    std::uint8_t Unit = 0;
};

} // namespace vexo
