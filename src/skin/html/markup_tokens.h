#pragma once

// Takes a label's markup apart. It may come from the network: any text at all is accepted, in linear time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// A tag is known by its first letters, in any case; "*" stands for whatever letters follow.
enum class TTokenKind {
    Text,
    Accelerator,    // the character after a single ampersand
    Anchor,         // <A HREF TITLE MAXLINE>
    AnchorEnd,      // </A>
    Bold,           // <B>
    BoldEnd,        // </B>
    Blink,          // <BL*>: text in the colour of the ground
    Body,           // <BO* BACKGROUND BGTOPLEFT BGCOLOR BGCOLORTO DIR>
    ColorEnd,       // </B*>
    Break,          // <BR LINESPACE>
    Error,          // <E>: a red zig-zag underneath
    ErrorEnd,       // </E>
    Font,           // <F* FACE COLOR BGCOLOR STYLE SIZE>
    FontEnd,        // </F*>
    Highlight,      // <HI>
    HighlightEnd,   // </H*>
    Rule,           // <HR COLOR>
    Italic,         // <I>
    ItalicEnd,      // </I>
    Indent,         // <IN* x>
    Image,          // <IM* SRC ALIGN WRAP>
    PlainItem,      // <LI* LINESPACE>
    MarkedItem,     // <L* TYPE COLOR>
    ItemEnd,        // </L*>
    OrderedList,    // <OL>
    OrderedListEnd, // </O*>
    Offset,         // <OF x>
    OffsetEnd,      // </O>
    Paragraph,      // <P ALIGN INDENT BGCOLOR BGCOLORTO>
    ParagraphEnd,   // </P>
    Rotate,         // <R angle>
    RotateEnd,      // </R>
    StrikeOut,      // <S>, <ST*>
    StrikeOutEnd,   // </S>, </ST*>
    Shadow,         // <SH*>
    ShadowEnd,      // </SH*>
    Span,           // <SP* STYLE>
    SpanEnd,        // </SP*>
    Subscript,      // <SUB>
    Superscript,    // <SUP>
    ScriptEnd,      // </SU*>
    Underline,      // <U>
    UnderlineEnd,   // </U>
    List,           // <UL>
    ListEnd,        // </U*>
    Hidden,         // <Z>
    HiddenEnd,      // </Z>
};

struct TMarkupToken {
    TTokenKind Kind = TTokenKind::Text;
    // The characters to show, or all between a tag's angle brackets.
    std::wstring Text;

    bool operator==(const TMarkupToken&) const = default;
};

// Unknown tags are left out, and a tag that is never closed ends the text. Ampersands mark accelerators only when asked
// for, and never in a text that has one between blanks.
std::vector<TMarkupToken> TokenizeMarkup(std::wstring_view markup, bool accelerators = false);

// The text alone, with CR LF for line breaks and paragraphs.
std::wstring StripTags(std::wstring_view markup);

// An attribute is the first place where the tag has its name, in any case. Its value follows the next equals sign, in
// double quotes or up to a blank; it is empty when there is none.
std::wstring_view AttrValue(std::wstring_view tag, std::wstring_view name);
// What stands between the first two double quotes after the name.
std::wstring_view QuotedAttrValue(std::wstring_view tag, std::wstring_view name);

// "#RRGGBB" or "$RRGGBB" as 0x00BBGGRR; a digit that is missing or wrong counts as 0.
std::optional<std::uint32_t> HexColor(std::wstring_view value);

// The size in points that a FONT tag asks for.
std::optional<int> FontTagSize(std::wstring_view tag);
// The background colour that a SPAN tag asks for.
std::optional<std::uint32_t> SpanTagColor(std::wstring_view tag);

} // namespace vexo
