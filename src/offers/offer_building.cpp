#include "offers/offer_building.h"

#include "base/debug.h"
#include "base/string_list.h"
#include "engine/ini/custom_ini.h"
#include "offers/code_lists.h"
#include "offers/display/display_model.h"
#include "offers/hand_over.h"

#include <map>
#include <span>
#include <utility>

namespace vexo {
namespace {

constexpr std::wstring_view kOrder = L"Order";

enum class TShowType { WithoutTexts = 0, WithTexts = 1 };

template <typename TItem>
const TItem* IfValid(const TItem* item, const std::wstring& section) {
    if (item && item->IsValid())
        return item;
    DebugOutput(section + (item ? L" has incomplete texts" : L" has no texts"));
    return nullptr;
}

class TOfferBuilder {
public:
    TOfferBuilder(const TCustomIni& ini, TInstallJSONHelper& model, std::wstring_view language,
                  const TEligibilityTest& isEligible)
        : FIni(ini), FModel(model), FLanguage(language), FIsEligible(isEligible) {}

    std::vector<TWelcomeRec> BuildWelcomeOffers() {
        constexpr std::size_t kMostOffers = 2;
        std::vector<TWelcomeRec> offers;
        for (const std::wstring& section : SplitList(FIni.ReadString(kOrder, L"W_order"))) {
            if (!IsFree(section) || !Qualifies(section))
                continue;
            if (const TWelcomeLan* texts = IfValid(FModel.FindWelcomeLan(section, FLanguage), section))
                offers.push_back({Take(section, L"CheckYesW"), texts});
            if (offers.size() == kMostOffers)
                break;
        }
        return offers;
    }

    std::vector<TInstallingRec> BuildOfferPages() {
        const int mostPages = FIni.ReadBool(kOrder, L"Shw_next") ? FIni.ReadInteger(kOrder, L"Shw_next_deep", 2) : 1;
        const TTexts order = SplitList(FIni.ReadString(kOrder, L"Aw_order"));
        std::vector<TInstallingRec> pages;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (!IsFree(order[i]))
                continue;
            if (std::optional<TInstallingRec> page = MakePage(order[i], std::span(order).subspan(i + 1))) {
                page->Index = pages.size();
                pages.push_back(std::move(*page));
            }
            if (std::ssize(pages) >= mostPages)
                break;
        }
        return pages;
    }

private:
    bool IsFree(const std::wstring& section) const { return !FUsed.IndexOf(section) && FIni.SectionExists(section); }

    // Also gives the product's texts to the model. The verdict is kept, as reaching it may take a download.
    bool Qualifies(const std::wstring& section) {
        const auto [verdict, isNew] = FVerdicts.try_emplace(section);
        if (isNew) {
            verdict->second = IsInstallSection(FIni.ReadString(section, L"Inst_section")) && FIsEligible(section);
            if (verdict->second)
                FModel.ParseShowContent(FIni.ReadString(section, L"Shw_content"));
        }
        return verdict->second;
    }

    bool Combines(const std::wstring& section) const { return FIni.ReadBool(section, L"Shw_combination"); }

    const TComboLan* ComboTextsOf(const std::wstring& section) {
        return IfValid(FModel.FindComboLan(section, FLanguage), section);
    }

    TOfferRec Take(const std::wstring& section, std::wstring_view yesFirstKey = L"CheckYesAw") {
        FUsed.Add(section);
        return {section, FIni.ReadString(section, L"Version"), FIni.ReadString(section, L"Inst_section"),
                FIni.ReadBool(section, yesFirstKey)};
    }

    std::optional<TInstallingRec> MakePage(const std::wstring& section, std::span<const std::wstring> later) {
        if (!Qualifies(section))
            return std::nullopt;
        if (Combines(section)) {
            const TComboLan* texts = ComboTextsOf(section);
            if (!texts)
                return std::nullopt;
            if (std::optional<TComboRec> partner = FindComboPartner(section, later))
                return TInstallingRec{.Left = TComboRec{Take(section), texts}, .Right = std::move(partner)};
        }
        return MakeSinglePage(section);
    }

    std::optional<TComboRec> FindComboPartner(const std::wstring& product, std::span<const std::wstring> candidates) {
        for (const std::wstring& section : candidates) {
            if (SameText(section, product) || !IsFree(section) || !Combines(section) || !Qualifies(section))
                continue;
            if (const TComboLan* texts = ComboTextsOf(section))
                return TComboRec{Take(section), texts};
        }
        return std::nullopt;
    }

    std::optional<TInstallingRec> MakeSinglePage(const std::wstring& section) {
        const TShowType type{FIni.ReadInteger(section, L"Shw_type")};
        const TSingleLan* texts =
            type == TShowType::WithTexts ? IfValid(FModel.FindSingleLan(section, FLanguage), section) : nullptr;
        if (!texts && type != TShowType::WithoutTexts)
            return std::nullopt;
        const int bulletStyle = FIni.ReadInteger(section, L"Shw_Bullet_Style", 1);
        return TInstallingRec{.Single = TSingleRec{Take(section), texts, bulletStyle}};
    }

    const TCustomIni& FIni;
    TInstallJSONHelper& FModel;
    std::wstring_view FLanguage;
    const TEligibilityTest& FIsEligible;
    TStringList FUsed;
    std::map<std::wstring, bool, TLessText> FVerdicts;
};

} // namespace

TOffers BuildOffers(const TCustomIni& offerIni, TInstallJSONHelper& model, std::wstring_view language,
                    const TEligibilityTest& isEligible) {
    TOfferBuilder builder(offerIni, model, language, isEligible);
    return {builder.BuildWelcomeOffers(), builder.BuildOfferPages()};
}

} // namespace vexo
