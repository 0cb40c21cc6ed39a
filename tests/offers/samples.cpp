#include "offers/samples.h"

#include "base/base64.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/numbers.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

namespace vexo {

TOfferContext SampleContext() {
    return {L"KVR", L"English", L"4.0.0.1", LoadSettings(), MakeScratchFolder()};
}

std::wstring EncodeOfferJson(std::wstring_view json) {
    return FromUtf8(EncodeBase64(AsBytes(ToUtf8(ReplaceAll(json, L"'", L"\"")))));
}

std::wstring SampleStyleJson(std::wstring_view pictures) {
    return Format(LR"({'key_word': 'Display_Settings', 'installer_height': 600, 'installer_width': 900,
        'font_setting': {'yes_btn': {'size': 1, 'nor_color': 2, 'hover_color': 3, 'down_color': 4, 'dis_color': 5}},
        'pic_setting': {%s},
        'welcome_setting': {'color_bg': 6, 'show_height': 132, 'left_offset': 8, 'space_line': 9},
        'combination_setting': {'color_bg_top': 10, 'color_bg_btm': 11, 'bullet_spaceline': 12},
        'single_setting': {'color_bg_top': 13, 'color_bg_btm': 14, 'bullet_spaceline': 15}})",
                  pictures);
}

std::wstring SamplePng(int width) {
    return width == 1 ? L"89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415408d763f8cfc"
                        L"000000301010018dd8db00000000049454e44ae426082"
                      : L"89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000f4944415408d763fccfc"
                        L"0c0c0c0000006080101c39a60c50000000049454e44ae426082";
}

void ServePictures(const TLocalServer& server) {
    server.Put("download", "/1.png", HexToBytes(SamplePng(1)).value());
    server.Put("download", "/2.png", HexToBytes(SamplePng(2)).value());
}

std::wstring PictureEntries(int width) {
    return Format(L"{'field_code': 'image', 'url': '%s%d.png'}, {'field_code': 'icon', 'url': '%0:s%1:d.png'}",
                  TLocalServer::Url("download", "/"), width);
}

std::wstring SampleProduct(std::wstring_view code, std::wstring_view lines) {
    const std::wstring content = Format(LR"({'key_word': '%s',
        'location_welcome': {'English': [{'field_code': 'checkbox', 'text': 'Yes'}],
                             'German': [{'field_code': 'checkbox', 'text': 'Ja'}]},
        'location_combination': {'English': [%1:s]}, 'location_after_welcome': {'English': [%1:s]}})",
                                        code, PictureEntries(1));
    return Format(L"[%s]\n%s\nVersion=2.0\nShw_type=1\nInst_section=get %0:s\nShw_content=%2:s\n", code,
                  ReplaceAll(lines, L",", L"\n"), EncodeOfferJson(content));
}

} // namespace vexo
