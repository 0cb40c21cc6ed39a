/*
 * Reads and writes the plain and the compressed text chunks, which both hold a keyword, a zero
 * byte and the text. A plain chunk with the settings keyword also carries the document's draw
 * settings: loading copies them into the document, and saving merges the document's present values
 * into the chunk's text. Compressed text is unfolded against an allowance kept in the document, so
 * all such chunks of a file draw on the same budget.
 */
#include "base/encoding.h"
#include "base/inflater.h"
#include "base/numbers.h"
#include "base/string_list.h"
#include "base/text.h"
#include "imaging/png/codec/chunks.h"
#include "imaging/png/codec/png_document.h"
#include "imaging/png/codec/zlib_stream.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>

namespace vexo {
namespace {

constexpr std::wstring_view kAlphaName = L"AlphaBlendValue";
constexpr std::wstring_view kGrayName = L"GrayMode";
constexpr std::wstring_view kSmoothName = L"SmoothFilter";

bool IsSettingsKeyword(std::string_view keyword) {
    return SameText(FromUtf8(keyword), FromUtf8(kDrawSettingsKeyword));
}

// The keyword, and what follows its terminator.
std::pair<std::string_view, std::string_view> SplitKeyword(TByteView data) {
    const std::string_view all = AsChars(data);
    const std::size_t end = all.find('\0');
    // Without a terminator everything is the keyword and the rest is empty.
    return {all.substr(0, end), end == std::string_view::npos ? std::string_view() : all.substr(end + 1)};
}

TBytes JoinKeyword(std::string_view keyword, std::string_view rest) {
    return ToBytes(AsBytes(std::string(keyword).append(1, '\0').append(rest)));
}

void ReadSettings(std::string_view text, TPngDrawSettings& settings) {
    const auto lines = TStringList::FromText(FromUtf8(text));
    // A value that does not parse leaves its setting as it was.
    if (const auto alpha = ParseInt(lines.Value(kAlphaName)))
        settings.AlphaBlendValue = static_cast<std::uint8_t>(*alpha);
    if (const auto gray = ParseInt(lines.Value(kGrayName)))
        settings.GrayMode = *gray != 0;
    if (const auto smooth = ParseInt(lines.Value(kSmoothName))) {
        // The range check comes before the cast, so a number outside the enumeration becomes
        // psfDefault.
        const bool known = *smooth >= 0 && *smooth <= static_cast<int>(TPngSmoothFilter::psfSmooth);
        settings.SmoothFilter = known ? static_cast<TPngSmoothFilter>(*smooth) : TPngSmoothFilter::psfDefault;
    }
}

std::string WithSettings(std::string_view text, const TPngDrawSettings& settings) {
    // Starts from the chunk's present text rather than an empty list, so that its other lines are
    // carried along.
    auto values = TStringList::FromText(FromUtf8(text));
    const auto setUnless = [&values](std::wstring_view name, int value, int usual) {
        // A setting at its usual value is passed as an empty text, not as a number.
        values.SetValue(name, value == usual ? std::wstring() : std::to_wstring(value));
    };
    setUnless(kAlphaName, settings.AlphaBlendValue, kOpaque);
    setUnless(kGrayName, settings.GrayMode ? 1 : 0, 0);
    setUnless(kSmoothName, static_cast<int>(settings.SmoothFilter), 0);

    TTexts lines(values.begin(), values.end());
    std::ranges::sort(lines, TLessText());
    return ToUtf8(TStringList(std::move(lines)).Text());
}

// Empty when the data are damaged or unfold to more than the allowance, which shrinks either way.
std::string InflateText(TByteView input, std::size_t& allowance) {
    // Unfolds in pieces of at most 4096 bytes. An allowance of 5000 permits 4096 and then 904; if
    // the stream has not reported its end by then, the text is dropped.
    TInflater inflater;
    std::string text;
    std::array<std::uint8_t, 4096> piece{};
    int result = Z_OK;
    while (result == Z_OK && allowance > 0) {
        const std::size_t size = std::min(piece.size(), allowance);
        std::span<std::uint8_t> room(piece.data(), size);
        result = inflater.Inflate(input, room);
        text += AsChars({piece.data(), size - room.size()});
        // What is left of the room was not filled, so the difference is what this round produced.
        // The allowance is a reference, so the next chunk starts with what remains.
        allowance -= size - room.size();
    }
    // A text cut short is not passed on in part; only a stream that reached its end counts.
    return result == Z_STREAM_END ? text : std::string();
}

} // namespace

void TChunktEXt::Load(TByteView data, TPngDocument& owner) {
    // Data this short leave the keyword and text untouched.
    if (data.size() <= 2)
        return;
    std::tie(Keyword, Text) = SplitKeyword(data);
    if (IsSettingsKeyword(Keyword))
        ReadSettings(Text, owner.DrawSettings);
}

std::optional<TBytes> TChunktEXt::Save(const TPngDocument& owner) const {
    // Other chunks are written back just as they are held. For settings, the document's values win
    // over those in Text, which itself stays unchanged.
    if (!HoldsSettings())
        return JoinKeyword(Keyword, Text);
    const TPngDrawSettings& settings = owner.DrawSettings;
    // Once the chunk holds a setting, its keyword is spelt as this program spells it.
    return JoinKeyword(settings == TPngDrawSettings() ? Keyword : kDrawSettingsKeyword, WithSettings(Text, settings));
}

bool TChunktEXt::HoldsSettings() const {
    // The name is compared too, so a chunk of another type with the same keyword does not count.
    return Name() == kName && IsSettingsKeyword(Keyword);
}

void TChunkzTXt::Load(TByteView data, TPngDocument& owner) {
    if (data.size() <= 3)
        return;
    const auto [keyword, methodAndText] = SplitKeyword(data);
    Keyword = keyword;
    // The byte after the terminator names the compression method and is stepped over; the
    // compressed stream follows it.
    if (!methodAndText.empty())
        Text = InflateText(AsBytes(methodAndText.substr(1)), owner.TextAllowance());
}

std::optional<TBytes> TChunkzTXt::Save(const TPngDocument& owner) const {
    TDeflater deflater(owner.Encoding.CompressionLevel);
    // An empty text is compressed as a single space.
    deflater.Write(AsBytes(Text.empty() ? std::string_view(" ") : Text));
    const std::string deflateMethod(1, '\0');
    return JoinKeyword(Keyword, deflateMethod + std::string(AsChars(deflater.Finish())));
}

} // namespace vexo
