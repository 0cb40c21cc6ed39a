#pragma once

// The syntax of form text:
//
//     object frmMain: TMainForm           // a comment
//       Caption = 'It'#39's ' + 'text'    // #n is the character with that code; '' is an apostrophe too
//       Font.Height = -12                 // or $FF, 1.5, True, clRed
//       Anchors = [akLeft, akTop]
//       OnShow = FormShow
//       object lblLinks: TLinkLabel
//         Lines.Strings = ('one' 'two')
//         Picture.Data = {89504E47}
//         Items = <item Name = 'first' end item end>
//       end
//     end

#include "ui/value.h"

#include <string>
#include <string_view>

namespace vexo {

// Takes form text apart. What does not fit throws EReadError; Line then says where.
class TFormTextParser {
public:
    // The text must outlive the parser.
    explicit TFormTextParser(std::wstring_view text) : FRest(text) {}

    // The line of the last thing that was taken or refused, from 1.
    int Line() const { return FLine; }
    bool AtEnd();

    // Take the symbol or the word when it comes next.
    bool Accept(wchar_t symbol);
    bool AcceptWord(std::wstring_view word);
    void Expect(wchar_t symbol);
    void ExpectWord(std::wstring_view word);

    // An identifier, or several joined by dots.
    std::wstring ReadName();
    TValue ReadValue();

private:
    wchar_t Peek();
    std::wstring_view PeekName();
    std::wstring_view Take(std::size_t count);
    [[noreturn]] void Fail(std::wstring_view reason);
    TValue ReadNumber();
    TValue ReadString();
    void ReadQuoted(std::wstring& text);
    wchar_t ReadCharacterCode();
    TValue ReadSet();
    TValue ReadList();
    TValue ReadBinary();

    std::wstring_view FRest;
    int FLine = 1;
    // Line ends that were skipped while looking ahead.
    int FLinesAhead = 0;
    int FDepth = 0;
};

// A text that is exactly one value.
TValue ParseValue(std::wstring_view text);

// A value on one line. Long strings and binary data are cut into runs of 64 characters.
std::wstring FormatValue(const TValue& value);

} // namespace vexo
