#include "skin/window/hint_behaviour.h"

#include "ui/application.h"

namespace vexo {
namespace {

constexpr int kMaxHintWidth = 300;

} // namespace

THintBehaviour::THintBehaviour() : FPlainPolicy(Application().Hints().Policy) {
    THints& hints = Application().Hints();
    hints.Policy.MaxWidth = kMaxHintWidth;
    hints.Policy.OnlyInForeground = false;
    hints.Policy.RearmOutsideCursorRect = false;
    hints.SetEnabled(true);
}

THintBehaviour::~THintBehaviour() {
    THints& hints = Application().Hints();
    hints.SetEnabled(false);
    hints.Policy = FPlainPolicy;
}

} // namespace vexo
