#pragma once

// The offers that were chosen for this computer, with the user's answers. Text items belong to the display model.

#include "offers/display/offer_texts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vexo {

struct TOfferRec {
    std::wstring Section;
    std::wstring Version;
    std::wstring InstallSection;
    // The check box starts ticked, or "Yes" starts chosen.
    bool YesFirst = false;

    // The frames set these two.
    bool Picked = false;
    bool Install = false;
};

struct TWelcomeRec : TOfferRec {
    const TWelcomeLan* Texts = nullptr;
    // Set by the engine once the welcome frame has it on screen.
    bool Shown = false;
};

struct TComboRec : TOfferRec {
    const TComboLan* Texts = nullptr;
};

struct TSingleRec : TOfferRec {
    // Null only on a page that is never handed out.
    const TSingleLan* Texts = nullptr;
    // 1 for the first bullet font, else the second.
    int BulletStyle = 1;
};

enum class TPageKind { Single = 0, Combination = 1 };

// One offer page: it has either Single, or Left and Right.
struct TInstallingRec {
    std::size_t Index = 0;
    std::optional<TSingleRec> Single;
    std::optional<TComboRec> Left;
    std::optional<TComboRec> Right;
    bool YesAnswer = false;

    TPageKind Kind() const { return Single ? TPageKind::Single : TPageKind::Combination; }
    std::vector<TOfferRec> Products() const {
        return Single ? std::vector<TOfferRec>{*Single} : std::vector<TOfferRec>{Left.value(), Right.value()};
    }
};

struct TOffers {
    std::vector<TWelcomeRec> Welcome;
    std::vector<TInstallingRec> Pages;
};

} // namespace vexo
