/*
 * Cuts a markup into text and tag tokens, and reads values out of a tag's text. TokenizeMarkup
 * first rewrites the whole string: entities, then hash tags, then line breaks, which become tags.
 * It then goes from one angle bracket to the next, looks tag names up in a table and drops the
 * tags it does not know. Attributes are not parsed ahead; the functions at the end search the
 * tag's text when asked. AttrValue and QuotedAttrValue return views into that text, so it must
 * outlive them.
 */
#include "skin/html/markup_tokens.h"

#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <span>

namespace vexo {
namespace {

using enum TTokenKind;

constexpr std::size_t kNowhere = std::wstring_view::npos;

// A star at the end stands for any further letters, so an exact name must come before it: /B is
// BoldEnd, while /BLINK falls through to ColorEnd.
struct TTagName {
    std::wstring_view Pattern;
    TTokenKind Kind;
};

// The first that matches counts.
// clang-format off
constexpr TTagName kTagNames[] = {
    {L"A", Anchor},        {L"/A", AnchorEnd},
    {L"B", Bold},          {L"/B", BoldEnd},
    {L"BL*", Blink},       {L"BO*", Body},          {L"/B*", ColorEnd},
    {L"BR", Break},        {L"HR", Rule},
    {L"E", Error},         {L"/E", ErrorEnd},
    {L"F*", Font},         {L"/F*", FontEnd},
    {L"HI", Highlight},    {L"/H*", HighlightEnd},
    {L"I", Italic},        {L"/I", ItalicEnd},
    {L"IN*", Indent},      {L"IM*", Image},
    {L"LI*", PlainItem},   {L"L*", MarkedItem},     {L"/L*", ItemEnd},
    {L"OF", Offset},       {L"/O", OffsetEnd},
    {L"OL", OrderedList},  {L"/O*", OrderedListEnd},
    {L"P", Paragraph},     {L"/P", ParagraphEnd},
    {L"R", Rotate},        {L"/R", RotateEnd},
    {L"S", StrikeOut},     {L"/S", StrikeOutEnd},
    {L"ST*", StrikeOut},   {L"/ST*", StrikeOutEnd},
    {L"SH*", Shadow},      {L"/SH*", ShadowEnd},
    {L"SP*", Span},        {L"/SP*", SpanEnd},
    {L"SUB", Subscript},   {L"SUP", Superscript},   {L"/SU*", ScriptEnd},
    {L"U", Underline},     {L"/U", UnderlineEnd},
    {L"UL", List},         {L"/U*", ListEnd},
    {L"Z", Hidden},        {L"/Z", HiddenEnd},
};
// clang-format on

struct TEntity {
    std::wstring_view Name;
    std::wstring_view Text;
};

// Replaced in the whole markup, tags included, so an encoded quote can also delimit the value of
// an attribute.
constexpr TEntity kEntities[] = {{L"&quot;", L"\""},      {L"&sect;", L"\u00A7"}, {L"&permil;", L"\u2030"},
                                 {L"&reg;", L"\u00AE"},   {L"&copy;", L"\u00A9"}, {L"&para;", L"\u00B6"},
                                 {L"&trade;", L"\u2122"}, {L"&euro;", L"\u20AC"}};
// Replaced only when the tags are out, so that they never make one.
constexpr TEntity kLateEntities[] = {{L"&nbsp;", L" "}, {L"&lt;", L"<"}, {L"&gt;", L">"}};

std::wstring ReplaceEntities(std::wstring text, std::span<const TEntity> entities) {
    if (Contains(text, L"&"))
        for (const TEntity& entity : entities)
            text = ReplaceAllText(text, entity.Name, entity.Text);
    return text;
}

// "<#1>" is the text "#1".
std::wstring UnwrapHashTags(std::wstring_view text) {
    std::wstring result;
    int open = 0;
    // Counts the open hash tags, so that only their closing brackets are dropped and those of real
    // tags stay.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(L"<#"))
            ++open;
        else if (text[at] == L'>' && open > 0)
            --open;
        else
            result += text[at];
    }
    return result;
}

std::wstring LineBreaksToBR(std::wstring_view text) {
    // The pair goes first, so that it makes one break and leaves no line feed behind. A lone line
    // feed stays in the text.
    return ReplaceAll(ReplaceAll(text, L"\r\n", L"\r"), L"\r", L"<BR>");
}

std::optional<TTokenKind> RecognizeTag(std::wstring_view tag) {
    // The name is an optional slash and the letters after it, so attributes take no part: FONT
    // SIZE=3 gives FONT, which matches F*.
    const auto nameEnd = std::find_if_not(tag.begin() + (tag.starts_with(L'/') ? 1 : 0), tag.end(), IsLetter);
    const std::wstring_view name(tag.begin(), nameEnd);
    for (const auto& [pattern, kind] : kTagNames) {
        const bool open = pattern.ends_with(L'*');
        if (open ? StartsWithText(name, pattern.substr(0, pattern.size() - 1)) : SameText(name, pattern))
            return kind;
    }
    return std::nullopt;
}

void AddText(std::vector<TMarkupToken>& tokens, std::wstring_view piece, bool accelerators) {
    std::wstring text = ReplaceEntities(std::wstring(piece), kLateEntities);
    std::erase(text, L'\0');

    // False at the start of each call, so text after a tag opens a token of its own and does not
    // grow the tag's.
    bool continues = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The increment steps over the ampersand, so a doubled one adds a single character and a
        // last one stays as it is. E&xit && go becomes the text E, the accelerator x and the text
        // "it & go".
        const bool marked = accelerators && text[at] == L'&' && at + 1 < text.size() && text[++at] != L'&';
        if (marked || !continues)
            tokens.push_back({marked ? Accelerator : Text, {}});
        tokens.back().Text += text[at];
        continues = !marked;
    }
}

// Empty when the part is not there.
std::wstring_view After(std::wstring_view text, std::wstring_view part) {
    const std::size_t at = FindText(text, part);
    return at == kNowhere ? std::wstring_view() : text.substr(at + part.size());
}

// All of the text when the part is not there.
std::wstring_view Before(std::wstring_view text, std::wstring_view part) {
    return text.substr(0, FindText(text, part));
}

} // namespace

std::vector<TMarkupToken> TokenizeMarkup(std::wstring_view markup, bool accelerators) {
    // An ampersand between blanks shows that they are meant as text, so then none in this markup
    // marks an accelerator.
    accelerators = accelerators && !Contains(markup, L" & ");
    // Doubled for accelerators, because AddText makes one of two, while a single one would mark
    // the character after it.
    const std::wstring plain =
        ReplaceEntities(ReplaceAllText(markup, L"&amp;", accelerators ? L"&&" : L"&"), kEntities);
    // Hash tags are unwrapped first, or the closing bracket of an inserted BR could end one.
    const std::wstring prepared = LineBreaksToBR(UnwrapHashTags(plain));

    std::vector<TMarkupToken> tokens;
    for (std::wstring_view rest = prepared;;) {
        const std::size_t open = rest.find(L'<');
        AddText(tokens, rest.substr(0, open), accelerators);
        const std::size_t close = rest.find(L'>', open);
        // Also true when no opening bracket is left, as a search from npos finds nothing. An
        // opening bracket that is not closed is dropped with all that follows it.
        if (close == kNowhere)
            return tokens;
        const std::wstring_view tag = rest.substr(open + 1, close - open - 1);
        // In a tag the doubled ampersands become single again, so that a link address keeps its
        // own.
        if (const auto kind = RecognizeTag(tag))
            tokens.push_back({*kind, accelerators ? ReplaceAll(tag, L"&&", L"&") : std::wstring(tag)});
        rest.remove_prefix(close + 1);
    }
}

std::wstring StripTags(std::wstring_view markup) {
    std::wstring plain;
    for (const auto& [kind, text] : TokenizeMarkup(markup)) {
        // Keeps a paragraph from adding an empty line when the text is already at the start of
        // one. With a, a paragraph around b, and then c, each letter gets one line.
        const bool inLine = !plain.empty() && !plain.ends_with(L'\n');
        if (kind == Text)
            plain += text;
        else if (kind == Break || kind == ParagraphEnd || (kind == Paragraph && inLine))
            plain += L"\r\n";
    }
    return plain;
}

// The first place where the name occurs counts, even inside a longer word, which is why some
// callers put a blank before it. A value without quotes ends at the next blank.
std::wstring_view AttrValue(std::wstring_view tag, std::wstring_view name) {
    std::wstring_view value = After(After(tag, name), L"=");
    // When there is nothing but blanks, the search gives npos, and the minimum then removes them
    // all.
    value.remove_prefix(std::min(value.find_first_not_of(L' '), value.size()));
    return value.starts_with(L'"') ? Before(value.substr(1), L"\"") : Before(value, L" ");
}

// Takes what stands between the next two quotes after the name, blanks included. A value without
// quotes is not seen, and a missing closing quote takes the rest of the tag.
std::wstring_view QuotedAttrValue(std::wstring_view tag, std::wstring_view name) {
    return Before(After(After(tag, name), L"\""), L"\"");
}

std::optional<std::uint32_t> HexColor(std::wstring_view value) {
    if (!value.starts_with(L'#') && !value.starts_with(L'$'))
        return std::nullopt;
    const auto digit = [value](std::size_t at) {
        // Missing digits and characters that are not hex count as 0, so #F reads as #F00000.
        return static_cast<std::uint32_t>(at < value.size() ? HexDigitValue(value[at]).value_or(0) : 0);
    };
    const auto byte = [&](std::size_t at) { return digit(at) << 4 | digit(at + 1); };
    // The first pair goes into the lowest byte, as in a COLORREF: #FF8000 gives 0x0080FF.
    return byte(1) | byte(3) << 8 | byte(5) << 16;
}

std::optional<int> FontTagSize(std::wstring_view tag) {
    // With a STYLE the SIZE is not looked at, even if the style gives no font size.
    if (ContainsText(tag, L"STYLE")) {
        const std::wstring_view style = QuotedAttrValue(tag, L"STYLE");
        if (!StartsWithText(style, L"FONT-SIZE:"))
            return std::nullopt;
        // From font-size:12pt this takes the 12 between the colon and the unit.
        return ParseInt(Trim(Before(After(style, L":"), L"PT")));
    }
    // The five smallest numbers are steps from 8 to 16 points.
    const std::optional<int> size = ParseInt(AttrValue(tag, L"SIZE"));
    // So 1 gives 8 and 3 gives 12, while 6 stays 6. Zero and negative numbers pass through, and
    // OpenFont ignores them.
    return size && *size >= 1 && *size <= 5 ? 6 + 2 * *size : size;
}

std::optional<std::uint32_t> SpanTagColor(std::wstring_view tag) {
    const std::wstring value = TrimLeft(After(After(tag, L"STYLE"), L"BACKGROUND-COLOR:"));
    // Only the # form counts here, though HexColor takes $ as well. What follows the six digits,
    // such as a semicolon, is not read.
    return value.starts_with(L'#') ? HexColor(value) : std::nullopt;
}

} // namespace vexo
