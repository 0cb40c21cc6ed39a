#pragma once

#include "ui/enum_set.h"
#include "ui/persistent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexo {

class TComponent;
class TFormReader;
class TFormWriter;

enum class TComponentFlag {
    csLoading,    // from its creation by the form reader until Loaded
    csReading,    // while its own lines are read
    csUpdating,   // while something else sets many of its properties
    csDesigning,  // shown for editing rather than for use
    csDestroying, // it, or an owner of it, is going away
};
using TComponentState = TEnumSet<TComponentFlag>;

// Tells a component that it is going away while it is still whole, then deletes it. One that refuses, as a control does
// from inside its own message, goes to TApplication, which destroys it from the message loop once it agrees.
struct TComponentDeleter {
    void operator()(TComponent* component) const noexcept;

    // Destroys it, unless it refuses; then it is left whole.
    static bool TryDestroy(std::unique_ptr<TComponent>& component) noexcept;
};

template <typename T>
using TComponentPtr = std::unique_ptr<T, TComponentDeleter>;

// A named part of a form. Components belong to the main thread.
//
// Every component's constructor takes its owner first. The owner lists it and tells it when others are removed. Its
// memory is held by the owner when made with Create, or by the caller when made with MakeComponent or as a plain member
// or variable; the last kind gets neither AfterConstruction nor BeforeDestruction.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const TPropertyTable& Properties() const override;

    const std::wstring& Name() const { return FName; }
    virtual void SetName(std::wstring_view name);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t tag) { FTag = tag; }

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    TComponent* FindComponent(std::wstring_view name) const;

    // Makes a component that lives until Destroy or until this one goes.
    template <typename T, typename... TArguments>
    T& Create(TArguments&&... arguments) {
        return static_cast<T&>(Adopt(std::make_unique<T>(this, std::forward<TArguments>(arguments)...)));
    }
    // Destroys a component that Create made. From within the component's own events use TApplication::ReleaseLater.
    void Destroy(TComponent& component);

    // From now on each of the two gets a Notification when the other goes.
    void FreeNotification(TComponent& other);
    void RemoveFreeNotification(TComponent& other);
    const std::vector<TComponent*>& FreeNotificationClients() const { return FClients; }

    const TComponentState& ComponentState() const { return FState; }
    TComponentState& ComponentState() { return FState; }
    // Loading or reading: properties are still arriving, so their effects can wait for Loaded.
    bool IsLoading() const { return FState.ContainsAny({TComponentFlag::csLoading, TComponentFlag::csReading}); }
    bool IsReading() const { return FState.Contains(TComponentFlag::csReading); }
    bool IsDesigning() const { return FState.Contains(TComponentFlag::csDesigning); }
    bool IsDestroying() const { return FState.Contains(TComponentFlag::csDestroying); }

    // A sub-component is stored as a property of its owner and is loaded together with it.
    bool IsSubComponent() const { return FSubComponent; }
    void SetSubComponent(bool subComponent) { FSubComponent = subComponent; }

    // Whether a form stores it inside another component rather than at its top level.
    virtual bool HasParent() const { return false; }
    // The components that a form stores inside this one.
    virtual std::vector<TComponent*> GetChildren() const { return {}; }

protected:
    // The first and the last moment at which virtual calls reach the final class.
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    // A component is going away: one that has the same owner, one that this owns, or one named in FreeNotification.
    // Only its address is still of use. An override calls its base.
    virtual void Notification(TComponent& removed);

    // Reads or writes its properties and children. An override does its own work around its base.
    virtual void ReadState(TFormReader& reader);
    virtual void WriteState(TFormWriter& writer);
    // The whole form has been read and its references are set. Children come before their parent.
    virtual void Loaded();

    // Sends the notifications and destroys the owned components, once. A destructor calls it first when those must
    // still find its part of the object alive.
    void Dismantle();
    // Destroys what Create made, the newest first.
    void DestroyComponents();

private:
    friend class TFormReader;
    friend class TFormWriter;
    friend struct TComponentDeleter;
    template <typename T, typename... TArguments>
    friend TComponentPtr<T> MakeComponent(TComponent* owner, TArguments&&... arguments);

    TComponent& Adopt(std::unique_ptr<TComponent> component);
    void MarkDestroying();
    void Broadcast(TComponent& removed);

    TComponent* FOwner;
    std::wstring FName;
    std::intptr_t FTag = 0;
    TComponentState FState;
    bool FSubComponent = false;
    std::vector<TComponent*> FComponents;
    std::vector<TComponentPtr<TComponent>> FHeld;
    std::vector<TComponent*> FClients;
};

// Makes a component whose lifetime is the caller's. The owner may be null.
template <typename T, typename... TArguments>
TComponentPtr<T> MakeComponent(TComponent* owner, TArguments&&... arguments) {
    TComponentPtr<T> component(std::make_unique<T>(owner, std::forward<TArguments>(arguments)...).release());
    static_cast<TComponent&>(*component).AfterConstruction();
    return component;
}

} // namespace vexo
