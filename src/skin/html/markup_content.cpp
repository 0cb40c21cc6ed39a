/*
 * Turns the tokens of a markup into a flat list of pieces, a list of anchors and a ground fill.
 * ReadMarkup hands the tokens one by one to a reader with one current style; tags change that
 * style, and Add copies it into the piece it appends. So the order of style changes and Add calls
 * decides what a piece looks like. A few saved values bring back the look from before an anchor, a
 * highlight, a rotation or a font tag. The reader keeps a reference to the options, which must
 * outlive it.
 */
#include "skin/html/markup_content.h"

#include "base/numbers.h"
#include "base/text.h"
#include "imaging/drawing/named_colors.h"
#include "skin/html/html_link.h"
#include "skin/html/markup_tokens.h"
#include "ui/graphics/device_context.h"

#include <algorithm>

namespace vexo {
namespace {

using enum TFontStyle;

constexpr int kMaxDistance = 4096;
constexpr int kMaxPoints = 500;
constexpr int kPointsPerInch = 72;
constexpr int kFullTurn = 360;

std::optional<int> Distance(std::wstring_view value) {
    const std::optional<int> pixels = ParseInt(value);
    // Holds a number to 0 through 4096, so -5 gives 0 and 9999 gives 4096. A value that does not
    // parse stays empty, which lets a caller tell it from zero.
    return pixels ? std::clamp(*pixels, 0, kMaxDistance) : pixels;
}

int QuotedDistance(std::wstring_view tag, std::wstring_view name) {
    return Distance(QuotedAttrValue(tag, name)).value_or(0);
}

std::optional<int> LineSpaceOf(std::wstring_view tag) {
    return Distance(AttrValue(tag, L"LINESPACE"));
}

// Tries a hex colour, then the name as it stands, then the name with cl before it. The fallback is
// for an absent value only; a name that is not found gives clBlack.
TColor AttrColor(std::wstring_view tag, std::wstring_view name, TColor fallback) {
    const std::wstring_view value = AttrValue(tag, name);
    if (value.empty())
        return fallback;
    if (const auto color = HexColor(value))
        return ToColor(*color);
    return ColorByName(value, ColorByName(L"cl" + std::wstring(value), clBlack));
}

// Without BGCOLOR the fill has clNone and paints nothing.
TMarkupFill AttrFill(std::wstring_view tag) {
    return {AttrColor(tag, L"BGCOLOR", clNone), AttrColor(tag, L"BGCOLORTO", clDefault)};
}

// Tags do not nest: each kind remembers only what the last of its kind replaced.
class TMarkupReader {
public:
    explicit TMarkupReader(const TMarkupOptions& options) : FOptions(options) {
        FStyle.Font = options.Font;
        FStyle.Paragraph.Alignment = options.Alignment;
        // An end tag with no start before it then brings back the base look instead of an empty
        // style. FBeforeAnchor needs no value yet, as CloseAnchor reads it only while an anchor is
        // open.
        FBeforeHighlight = FBeforeRotation = FStyle;
    }

    void Read(const TMarkupToken& token);
    TMarkupContent TakeContent() { return std::move(FContent); }

private:
    TMarkupPiece& Add(TPieceKind kind);
    void AddText(const TMarkupToken& token);
    void AddImage(std::wstring_view tag);
    void AddMarker(std::wstring_view tag);
    void ReadBody(std::wstring_view tag);
    void OpenAnchor(std::wstring_view tag);
    void TakeLink(TRdHtmLabelLink& link, bool hovered);
    void CloseAnchor();
    void OpenFont(std::wstring_view tag);
    void CloseFont();
    void OpenList(bool ordered);
    void CloseList();
    void CloseOrderedList();
    void OpenOffset(std::wstring_view tag);
    void OpenSpan(std::wstring_view tag);
    void OpenRotation(std::wstring_view tag);
    void CloseRotation();
    void OpenParagraph(std::wstring_view tag);
    void CloseParagraph();
    void SetColors(TColor text, TColor background);

    const TMarkupOptions& FOptions;
    TMarkupContent FContent;
    TMarkupStyle FStyle;
    TMarkupStyle FBeforeAnchor;
    TMarkupStyle FBeforeHighlight;
    TMarkupStyle FBeforeRotation;
    // Reads FOptions, which is declared above it and so is set first.
    TColor FOldColor = FOptions.Font.Color;
    TColor FOldBackground = clNone;
    bool FHidden = false;
    int FListLevel = 0;
    // Of the next item, in an ordered list.
    std::optional<int> FItemNumber;
};

void TMarkupReader::Read(const TMarkupToken& token) {
    using enum TTokenKind;
    const std::wstring_view tag = token.Text;
    TFontStyles& fontStyle = FStyle.Font.Style;
    // clang-format off
    switch (const TTokenKind kind = token.Kind) {
    case Text: case Accelerator:       AddText(token); break;
    case Anchor:                       OpenAnchor(tag); break;
    case AnchorEnd:                    CloseAnchor(); break;
    // Start and end share a case: the comparison is true for the start tag, which sets the style,
    // and false for the end tag, which clears it.
    case Bold: case BoldEnd:           fontStyle.Set(fsBold, kind == Bold); break;
    case Italic: case ItalicEnd:       fontStyle.Set(fsItalic, kind == Italic); break;
    case StrikeOut: case StrikeOutEnd: fontStyle.Set(fsStrikeOut, kind == StrikeOut); break;
    case Underline: case UnderlineEnd: fontStyle.Set(fsUnderline, kind == Underline); break;
    case Error: case ErrorEnd:         FStyle.Error = kind == Error; break;
    case Shadow: case ShadowEnd:       FStyle.Shadow = kind == Shadow; break;
    // Holds back text and icons; breaks, markers and rules in between still add their pieces.
    case Hidden: case HiddenEnd:       FHidden = kind == Hidden; break;
    case Subscript:                    FStyle.Script = TScript::Subscript; break;
    case Superscript:                  FStyle.Script = TScript::Superscript; break;
    case ScriptEnd:                    FStyle.Script = TScript::Normal; break;
    case Font:                         OpenFont(tag); break;
    case FontEnd:                      CloseFont(); break;
    // Text in clNone is not drawn. The colour is saved in the same FOldColor that OpenFont uses,
    // so the later of the two decides what an end tag brings back.
    case Blink:                        FOldColor = std::exchange(FStyle.Font.Color, clNone); break;
    case ColorEnd:                     FStyle.Font.Color = FOldColor; break;
    // The whole style is saved, but the end tag takes only the two colours from it, so bold set in
    // between stays.
    case Highlight:                    FBeforeHighlight = FStyle; SetColors(clHighlightText, clHighlight); break;
    case HighlightEnd:                 SetColors(FBeforeHighlight.Font.Color, FBeforeHighlight.Background); break;
    case SpanEnd:                      FStyle.Background = clNone; break;
    case Body:                         ReadBody(tag); break;
    case Image:                        AddImage(tag); break;
    case Paragraph:                    OpenParagraph(tag); break;
    case ParagraphEnd:                 CloseParagraph(); break;
    case Break:                        Add(TPieceKind::Break).LineSpacing = LineSpaceOf(tag); break;
    // Changes the copy in the piece, so the text after the rule keeps its colour.
    case Rule:                         Add(TPieceKind::Rule).Style.Font.Color = AttrColor(tag, L"COLOR", clBlack); break;
    case Indent:                       Add(TPieceKind::AdvanceTo).Position = QuotedDistance(tag, L"x"); break;
    case Offset:                       OpenOffset(tag); break;
    case OffsetEnd:                    FStyle.Paragraph.Offset = 0; break;
    case List: case OrderedList:       OpenList(kind == OrderedList); break;
    case ListEnd:                      CloseList(); break;
    case OrderedListEnd:               CloseOrderedList(); break;
    case MarkedItem:                   AddMarker(tag); break;
    case PlainItem:                    Add(TPieceKind::Spacing).LineSpacing = LineSpaceOf(tag); break;
    case ItemEnd:                      Add(TPieceKind::Break); break;
    case Span:                         OpenSpan(tag); break;
    case Rotate:                       OpenRotation(tag); break;
    case RotateEnd:                    CloseRotation(); break;
    }
    // clang-format on
}

void TMarkupReader::OpenOffset(std::wstring_view tag) {
    // Set before Add, so that the piece carries the offset too. Position serves the present line,
    // while the style keeps the offset until an end tag clears it.
    FStyle.Paragraph.Offset = QuotedDistance(tag, L"x");
    Add(TPieceKind::MoveTo).Position = FStyle.Paragraph.Offset;
}

// Outside a list, </U...> is the end of underlining.
void TMarkupReader::CloseList() {
    if (FListLevel > 0)
        --FListLevel;
    else
        FStyle.Font.Style.Exclude(fsUnderline);
}

// The end tag /OF comes here as well, since only a bare /O is read as OffsetEnd. Outside a list
// this therefore ends the offset.
void TMarkupReader::CloseOrderedList() {
    if (FListLevel > 0)
        --FListLevel;
    else
        FStyle.Paragraph.Offset = 0;
    // Items after the list get bullets again, not numbers.
    FItemNumber.reset();
}

void TMarkupReader::OpenSpan(std::wstring_view tag) {
    if (const auto color = SpanTagColor(tag))
        FStyle.Background = ToColor(*color);
}

void TMarkupReader::OpenRotation(std::wstring_view tag) {
    FBeforeRotation = FStyle;
    // The remainder keeps its sign, so 450 gives 90 and -450 gives -90, and it is small enough for
    // the drawing to multiply by ten.
    FStyle.Angle = ParseInt(AttrValue(tag, L"a")).value_or(0) % kFullTurn;
}

// Takes back the whole font from before the rotation, so a colour or size changed inside it ends
// here too; the background stays as it is.
void TMarkupReader::CloseRotation() {
    FStyle.Font = FBeforeRotation.Font;
    FStyle.Angle = 0;
}

// The reference points into the vector and holds only until the next Add. Callers use it to change
// this one piece without touching the current style.
TMarkupPiece& TMarkupReader::Add(TPieceKind kind) {
    return FContent.Pieces.emplace_back(TMarkupPiece{.Kind = kind, .Style = FStyle});
}

void TMarkupReader::AddText(const TMarkupToken& token) {
    // Comes before the hidden check, so an anchor's text includes what is not shown. The open
    // anchor is the last in the list, because OpenAnchor takes its index just before appending it.
    if (FStyle.Anchor >= 0)
        FContent.Anchors.back().Text += token.Text;
    if (FHidden)
        return;
    TMarkupPiece& piece = Add(TPieceKind::Text);
    piece.Text = token.Text;
    if (token.Kind == TTokenKind::Accelerator)
        piece.Style.Font.Style.Include(fsUnderline);
}

void TMarkupReader::AddImage(std::wstring_view tag) {
    const auto icon = TShellIcon::FromSource(QuotedAttrValue(tag, L"SRC"), FOptions.IconScale);
    if (!icon || FHidden)
        return;
    TMarkupPiece& piece = Add(TPieceKind::Icon);
    piece.Icon = *icon;
    piece.IconRaisesLine = !ContainsText(tag, L" WRAP");
    if (const std::wstring_view align = AttrValue(tag, L"ALIGN"); SameText(align, L"TOP"))
        piece.IconAlign = TIconAlign::Top;
    else if (SameText(align, L"MIDDLE"))
        piece.IconAlign = TIconAlign::Middle;
}

void TMarkupReader::AddMarker(std::wstring_view tag) {
    TMarkupPiece& marker = Add(TPieceKind::TextMarker);
    TMarkupFont& font = marker.Style.Font;
    // An item outside a list is placed as if on level 1.
    marker.Position = std::max(FListLevel, 1);
    font.Color = AttrColor(tag, L"COLOR", font.Color);

    if (const std::wstring_view type = QuotedAttrValue(tag, L"TYPE"); SameText(type, L"SQUARE")) {
        marker.Kind = TPieceKind::SquareMarker;
    } else if (SameText(type, L"CIRCLE")) {
        marker.Kind = TPieceKind::CircleMarker;
    } else {
        font.Name = L"Symbol";
        font.Charset = SYMBOL_CHARSET;
        // Levels 1 and 3 get the dot, level 2 the letter o. Outside a list the level is 0, which
        // is even and gives the letter as well.
        const wchar_t* bullet = FListLevel % 2 == 1 ? L"\u00B7" : L"o";
        // The number goes up after use: the first item shows 1 and leaves 2 for the next.
        marker.Text = FItemNumber ? std::to_wstring((*FItemNumber)++) + L". " : bullet;
    }
}

void TMarkupReader::ReadBody(std::wstring_view tag) {
    // Each source that yields an icon adds a backdrop of its own, in this order.
    for (const std::wstring_view source : {AttrValue(tag, L"BACKGROUND"), QuotedAttrValue(tag, L"BGTOPLEFT")})
        if (const auto icon = TShellIcon::FromSource(ReplaceAllText(source, L"IDX:", L""), FOptions.IconScale))
            Add(TPieceKind::Backdrop).Icon = *icon;

    // Replaces the whole ground, so the direction is left to right again unless DIR holds
    // something other than H.
    FContent.Ground = AttrFill(tag);
    if (const std::wstring_view direction = QuotedAttrValue(tag, L"DIR");
        !direction.empty() && !SameText(direction, L"H"))
        FContent.Ground.Direction = TGradientDirection::TopToBottom;
}

void TMarkupReader::OpenAnchor(std::wstring_view tag) {
    // Anchors do not nest. Without this, the style saved next would be that of the anchor before,
    // and closing would bring back its look.
    CloseAnchor();
    FBeforeAnchor = FStyle;
    FStyle.Anchor = static_cast<int>(FContent.Anchors.size());
    TMarkupAnchor& anchor = FContent.Anchors.emplace_back();
    anchor.Href = AttrValue(tag, L"HREF");
    anchor.Title = AttrValue(tag, L"TITLE");

    const bool hovered = FStyle.Anchor == FOptions.HoverAnchor;
    // TakeLink writes to the last anchor, so it must come after the append. What follows overrides
    // the link: MAXLINE its line limit, the hover colours its font colour and background.
    if (TRdHtmLabelLink* link = FOptions.Links ? FOptions.Links->Find(FStyle.Anchor) : nullptr)
        TakeLink(*link, hovered);
    anchor.MaxLines = ParseInt(AttrValue(tag, L"MAXLINE")).value_or(anchor.MaxLines);
    if (hovered && FOptions.HoverColor != clNone)
        FStyle.Font.Color = FOptions.HoverColor;
    if (hovered && FOptions.HoverBackground != clNone)
        FStyle.Background = FOptions.HoverBackground;
}

void TMarkupReader::TakeLink(TRdHtmLabelLink& link, bool hovered) {
    FStyle.Font = TMarkupFont::Of(hovered ? link.FontHover() : link.Font());
    if (link.ColorBg() != clNone)
        FStyle.Background = link.ColorBg();

    TMarkupAnchor& anchor = FContent.Anchors.back();
    // A fixed width holds the link to one line, so a MaxLine of 3 becomes 1, but 0 stays 0.
    anchor.MaxLines = link.FixedWidth() && link.MaxLine() != 0 ? 1 : link.MaxLine();
    if (link.LineSpace() != TRdHtmLabelLink::kLabelSpacing)
        anchor.LineSpacing = link.LineSpace();
}

void TMarkupReader::CloseAnchor() {
    // Clears the index and tests the old one in one step, so a stray end tag, or the call from
    // OpenAnchor with nothing open, changes nothing.
    if (std::exchange(FStyle.Anchor, -1) < 0)
        return;
    // Bold or a font change made inside the anchor ends with it, even without an end tag of its
    // own; script, shadow and paragraph settings go on.
    FStyle.Font = FBeforeAnchor.Font;
    FStyle.Background = FBeforeAnchor.Background;
}

void TMarkupReader::OpenFont(std::wstring_view tag) {
    // The face is cut to leave room for the closing null of a LOGFONT name.
    if (const std::wstring_view face = AttrValue(tag, L"FACE"); !face.empty())
        FStyle.Font.Name = face.substr(0, LF_FACESIZE - 1);
    // An empty optional compares as less than any number, so a missing size leaves the height
    // alone. A negative height is that of the characters: 12 points at 96 pixels per inch give
    // -16.
    if (const std::optional<int> points = FontTagSize(tag); points > 0)
        FStyle.Font.Height = -MulDiv(std::min(*points, kMaxPoints), ScreenPixelsPerInch(), kPointsPerInch);
    // The blank tells it from BGCOLOR.
    if (const TColor color = AttrColor(tag, L" COLOR", clDefault); color != clDefault)
        FOldColor = std::exchange(FStyle.Font.Color, color);
    // Saved even without BGCOLOR: the fallback is then the present background, which stays in
    // place and is what CloseFont brings back.
    FOldBackground = std::exchange(FStyle.Background, AttrColor(tag, L"BGCOLOR", FStyle.Background));
}

// Face and height return to those of the options, not to those before the tag, while the colours
// return to what was saved last. Bold and the like are left alone.
void TMarkupReader::CloseFont() {
    FStyle.Font.Name = FOptions.Font.Name;
    FStyle.Font.Height = FOptions.Font.Height;
    SetColors(FOldColor, FOldBackground);
}

void TMarkupReader::OpenList(bool ordered) {
    Add(TPieceKind::EndLine);
    ++FListLevel;
    // A bulleted list clears the number, which makes AddMarker pick bullets.
    FItemNumber = ordered ? std::optional(1) : std::nullopt;
}

void TMarkupReader::OpenParagraph(std::wstring_view tag) {
    // Added before the format changes, so the piece that ends the former line still carries the
    // former format.
    Add(TPieceKind::EndLine);
    TParagraphFormat& format = FStyle.Paragraph;
    if (const std::wstring_view align = AttrValue(tag, L"ALIGN"); ContainsText(align, L"RIGHT"))
        format.Alignment = TAlignment::taRightJustify;
    else if (ContainsText(align, L"LEFT"))
        format.Alignment = TAlignment::taLeftJustify;
    else if (ContainsText(align, L"CENTER"))
        format.Alignment = TAlignment::taCenter;
    // Without INDENT the present indent stays, as CloseParagraph does not reset it either; the
    // fill is replaced each time.
    format.Indent = Distance(QuotedAttrValue(tag, L"INDENT")).value_or(format.Indent);
    format.Fill = AttrFill(tag);
}

void TMarkupReader::CloseParagraph() {
    // Still carries the paragraph's alignment and fill, which are reset only afterwards.
    Add(TPieceKind::Break);
    FStyle.Paragraph.Alignment = FOptions.Alignment;
    FStyle.Paragraph.Fill = {};
}

void TMarkupReader::SetColors(TColor text, TColor background) {
    FStyle.Font.Color = text;
    FStyle.Background = background;
}

} // namespace

TMarkupFont TMarkupFont::Of(const TFont& font) {
    // The order must be that of the fields in TMarkupFont.
    return {font.Name(), font.Height(), font.Style(), font.Color(), font.Charset(), font.Quality()};
}

// Sets every field, so that nothing is left of the font of the run before.
void TMarkupFont::ApplyTo(TFont& font) const {
    font.SetName(Name);
    font.SetHeight(Height);
    font.SetStyle(Style);
    font.SetColor(Color);
    font.SetCharset(Charset);
    font.SetQuality(Quality);
}

TMarkupContent ReadMarkup(std::wstring_view markup, const TMarkupOptions& options) {
    TMarkupReader reader(options);
    for (const TMarkupToken& token : TokenizeMarkup(markup, options.Accelerators))
        reader.Read(token);
    return reader.TakeContent();
}

} // namespace vexo
