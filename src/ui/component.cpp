#include "ui/component.h"

#include "base/format.h"
#include "base/text.h"
#include "ui/application.h"
#include "ui/form_reader.h"
#include "ui/form_writer.h"
#include "ui/property.h"

#include <algorithm>

namespace vexo {

void TComponentDeleter::operator()(TComponent* component) const noexcept {
    std::unique_ptr<TComponent> doomed(component);
    if (TryDestroy(doomed))
        return;
    // Its message, which is still running, would use it after it is freed.
    doomed->MarkDestroying();
    Application().KeepRefused(std::move(doomed));
}

bool TComponentDeleter::TryDestroy(std::unique_ptr<TComponent>& component) noexcept {
    if (!Guarded([&] { component->BeforeDestruction(); }))
        return false;
    component->MarkDestroying();
    component.reset();
    return true;
}

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
    if (!owner)
        return;
    owner->FComponents.push_back(this);
    FState.Set(TComponentFlag::csDesigning, owner->IsDesigning());
}

TComponent::~TComponent() {
    Dismantle();
    for (TComponent* survivor : FComponents)
        survivor->FOwner = nullptr;
}

const TPropertyTable& TComponent::Properties() const {
    // clang-format off
    static const TPropertyTable table = TProperties<TComponent>(L"TComponent", TPersistent::Properties())
        .Add(L"Name", &TComponent::Name, &TComponent::SetName).NotStored()
        .Add(L"Tag", &TComponent::FTag);
    // clang-format on
    return table;
}

void TComponent::SetName(std::wstring_view name) {
    const TComponent* namesake = FOwner ? FOwner->FindComponent(name) : nullptr;
    if (namesake && namesake != this)
        throw EInvalidOperation(Format(L"A component named %s already exists", name));
    FName = name;
}

TComponent* TComponent::FindComponent(std::wstring_view name) const {
    const auto found = std::ranges::find_if(FComponents, [&](TComponent* own) { return SameText(own->FName, name); });
    return name.empty() || found == FComponents.end() ? nullptr : *found;
}

TComponent& TComponent::Adopt(std::unique_ptr<TComponent> component) {
    TComponentPtr<TComponent> held(component.release());
    held->AfterConstruction();
    return *FHeld.emplace_back(std::move(held));
}

void TComponent::Destroy(TComponent& component) {
    const auto find = [&] { return std::ranges::find(FHeld, &component, &TComponentPtr<TComponent>::get); };
    if (find() == FHeld.end())
        throw EInvalidOperation(Format(L"%s does not hold %s", Name(), component.Name()));

    // Not through the deleter: here the component may refuse by throwing.
    component.BeforeDestruction();
    component.MarkDestroying();
    const auto held = find();
    const std::unique_ptr<TComponent> doomed(held->release());
    FHeld.erase(held);
}

void TComponent::FreeNotification(TComponent& other) {
    if (&other == this || std::ranges::count(FClients, &other) != 0)
        return;
    FClients.push_back(&other);
    other.FClients.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent& other) {
    std::erase(FClients, &other);
    std::erase(other.FClients, this);
}

void TComponent::Notification(TComponent& /*removed*/) {}

void TComponent::ReadState(TFormReader& reader) {
    reader.ReadBody(*this);
}

void TComponent::WriteState(TFormWriter& writer) {
    writer.WriteBody(*this);
}

void TComponent::Loaded() {
    FState.Exclude(TComponentFlag::csLoading);
}

void TComponent::Dismantle() {
    MarkDestroying();
    while (!FClients.empty()) {
        TComponent& client = *FClients.back();
        RemoveFreeNotification(client);
        client.Notification(*this);
    }
    if (FOwner && std::erase(FOwner->FComponents, this) != 0)
        FOwner->Broadcast(*this);
    DestroyComponents();
}

void TComponent::DestroyComponents() {
    while (!FHeld.empty()) {
        const TComponentPtr<TComponent> last = std::move(FHeld.back());
        FHeld.pop_back();
    }
}

void TComponent::MarkDestroying() {
    if (IsDestroying())
        return;
    FState.Include(TComponentFlag::csDestroying);
    for (TComponent* component : FComponents)
        component->MarkDestroying();
}

void TComponent::Broadcast(TComponent& removed) {
    Notification(removed);
    // A notification may remove further components.
    for (std::size_t count = FComponents.size(); count > 0; count = std::min(count - 1, FComponents.size()))
        FComponents[count - 1]->Broadcast(removed);
}

} // namespace vexo
