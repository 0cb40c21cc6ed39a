// Reads JSON as the styles of the offers and as a product's texts.

#include "base/base64.h"
#include "engine/json/json_value.h"
#include "fuzzer.h"
#include "offers/display/offer_styles.h"
#include "offers/display/offer_texts.h"

namespace vexo {
namespace {

// An empty address stands for a link that is not opened. Quotes, spaces and tabs are ruled out
// because they could split an address into several arguments on a command line.
void CheckLinks(const TLinkedText& text) {
    for (const std::wstring& link : text.Links) {
        const std::wstring address = WebAddressOf(link);
        Require(address.empty() || StartsWithText(address, L"http"), "only web addresses are opened");
        Require(address.find_first_of(L"\" \t") == std::wstring::npos, "an address is one argument");
    }
}

template <typename TItem>
void CheckItems(std::vector<TItem>& items) {
    for (TItem& item : items) {
        // The first item is filled from itself too, so FillFrom has to bear being given its own
        // object.
        item.FillFrom(items.front());
        CheckLinks(item.Legal);
        CheckLinks(item.Checkbox);
    }
}

void ReadTexts(std::wstring_view base64) try {
    TShowContent content = DecodeShowContent(base64);
    CheckItems(content.Welcome);
    CheckItems(content.Combo);
    CheckItems(content.Single);
} catch (const EJsonError&) {
}

void ReadStyles(std::wstring_view base64) try {
    DecodeOfferStyles(base64, [](TByteView) { return nullptr; });
} catch (const EJsonError&) {
}

} // namespace

void Fuzz(TByteView input) {
    // Encoding the input first lets its bytes reach the JSON reader as they are. The raw input
    // goes to the Base64 decoder at the end, which then meets malformed text.
    const std::wstring base64 = FromAnsi(EncodeBase64(input));
    ReadTexts(base64);
    ReadStyles(base64);
    DecodeBase64(AsChars(input));
}

} // namespace vexo
