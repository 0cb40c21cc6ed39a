#pragma once

// What the tags of a markup mean: a flat list of pieces, each with all of its style. No piece has a place yet.

#include "imaging/drawing/fills.h"
#include "skin/html/shell_icon.h"
#include "ui/graphics/font.h"
#include "ui/text_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TRdHtmLabelLinks;

struct TMarkupFont {
    std::wstring Name;
    int Height = 0;
    TFontStyles Style;
    TColor Color = clBlack;
    TFontCharset Charset = DEFAULT_CHARSET;
    std::uint8_t Quality = DEFAULT_QUALITY;

    static TMarkupFont Of(const TFont& font);
    void ApplyTo(TFont& font) const;
};

struct TMarkupFill {
    TColor From = clNone;
    // clDefault for a flat fill.
    TColor To = clDefault;
    TGradientDirection Direction = TGradientDirection::LeftToRight;
};

struct TParagraphFormat {
    TAlignment Alignment = TAlignment::taLeftJustify;
    int Indent = 0;
    int Offset = 0;
    TMarkupFill Fill;
};

enum class TScript { Normal, Subscript, Superscript };

struct TMarkupStyle {
    TMarkupFont Font;
    TColor Background = clNone;
    // In degrees.
    int Angle = 0;
    TScript Script = TScript::Normal;
    bool Shadow = false;
    bool Error = false;
    TParagraphFormat Paragraph;
    // An index into the anchors, or -1.
    int Anchor = -1;
};

enum class TPieceKind {
    Text,
    Icon,
    // An icon that takes no room.
    Backdrop,
    // The marks of list items. Rules and the two shapes take the font's colour.
    TextMarker,
    SquareMarker,
    CircleMarker,
    // The line goes on at Position, or there at the earliest.
    MoveTo,
    AdvanceTo,
    // Nothing but its LineSpacing.
    Spacing,
    // These end the line; EndLine only when there is something on it.
    EndLine,
    Break,
    Rule,
};

// Where the text stands beside an icon.
enum class TIconAlign { Bottom, Middle, Top };

struct TMarkupPiece {
    TPieceKind Kind = TPieceKind::Text;
    TMarkupStyle Style;
    std::wstring Text;
    // For a marker, its list level.
    int Position = 0;
    std::optional<int> LineSpacing;
    TShellIcon Icon;
    TIconAlign IconAlign = TIconAlign::Bottom;
    bool IconRaisesLine = true;
};

struct TMarkupAnchor {
    std::wstring Href;
    std::wstring Title;
    std::wstring Text;
    // Negative for no limit.
    int MaxLines = -1;
    std::optional<int> LineSpacing;
    // From the layout: whether it needed more than MaxLines.
    bool Cut = false;
};

struct TMarkupOptions {
    TMarkupFont Font;
    const TRdHtmLabelLinks* Links = nullptr;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool Accelerators = false;
    bool WordWrap = true;
    bool WrapChar = false;
    TEllipsisPosition Ellipsis = TEllipsisPosition::epNone;
    int LineSpacing = 0;
    double IconScale = 1.0;
    // This anchor takes its link's FontHover, and those of the two colours that are not clNone.
    int HoverAnchor = -1;
    TColor HoverColor = clNone;
    TColor HoverBackground = clNone;
};

struct TMarkupContent {
    std::vector<TMarkupPiece> Pieces;
    std::vector<TMarkupAnchor> Anchors;
    TMarkupFill Ground;
};

// Sizes and distances in the markup are held to what a screen can show.
TMarkupContent ReadMarkup(std::wstring_view markup, const TMarkupOptions& options);

} // namespace vexo
