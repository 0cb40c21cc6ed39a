// Takes markup apart, and reads the attributes of its tags.

#include "fuzzer.h"
#include "skin/html/markup_tokens.h"

namespace vexo {
namespace {

// Most results go unused: what counts is that each reader gets through a malformed tag, and
// through names that the tag lacks.
void ReadAttributes(std::wstring_view tag) {
    for (const std::wstring_view name : {L"href", L"color", L"x"}) {
        HexColor(AttrValue(tag, name));
        Require(QuotedAttrValue(tag, name).find(L'"') == std::wstring_view::npos, "a value comes without its quotes");
    }
    FontTagSize(tag);
    SpanTagColor(tag);
}

} // namespace

void Fuzz(TByteView input) {
    const std::wstring markup = TextOf(input);
    StripTags(markup);
    for (const bool accelerators : {false, true}) {
        for (const TMarkupToken& token : TokenizeMarkup(markup, accelerators)) {
            Require(!token.Text.empty(), "no token is empty");
            if (token.Kind == TTokenKind::Text)
                Require(token.Text.find(L'\0') == std::wstring::npos, "Windows sees all of a text");
            else
                ReadAttributes(token.Text);
        }
    }
}

} // namespace vexo
