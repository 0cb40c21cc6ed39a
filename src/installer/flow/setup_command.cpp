#include "installer/flow/setup_command.h"

#include "base/format.h"
#include "base/text.h"

namespace vexo {
namespace {

// The setup knows no escapes: every double quote opens or closes a quotation.
std::wstring Quotable(std::wstring_view text) {
    std::wstring result(text);
    std::erase_if(result, [](wchar_t c) { return c == L'"' || c < L' '; });
    return result;
}

std::wstring CampaignSwitch(std::wstring_view insurParam) {
    std::wstring argument = Quotable(insurParam);
    // An argument such as "/DIR=C:\x/insur=" is another switch to the setup.
    if (argument.find_first_of(L"/-") == argument.find_first_not_of(L' '))
        argument.erase(0, argument.find(L"/insur="));
    if (argument.empty())
        return {};
    return Format(Contains(argument, L" ") ? L" \"%s\"" : L" %s", argument);
}

std::wstring Switches(const TInstallChoices& choices, std::wstring_view campaignSwitch) {
    return Format(L"/VerySilent /DIR=\"%s\" /UNINSTALL /INSTALLER /NORESTART%s /TASKS=\"%s\"%s",
                  Quotable(choices.InstallPath), campaignSwitch, choices.DesktopIcon ? L"desktopicon" : L"",
                  choices.TaskbarIcon ? L" /CreateTaskbar" : L"");
}

} // namespace

std::wstring DownloadedSetupSwitches(const TInstallChoices& choices) {
    return Switches(choices, L"") + L" /DoNotWirteInsur";
}

std::wstring LocalSetupSwitches(const TInstallChoices& choices, std::wstring_view insurParam) {
    return Switches(choices, CampaignSwitch(insurParam));
}

} // namespace vexo
