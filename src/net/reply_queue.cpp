#include "net/reply_queue.h"

namespace vexo {
namespace {

constexpr std::size_t kDataCapacity = 256 * 1024;

} // namespace

void TReplyQueue::Put(TItem item) {
    const std::scoped_lock lock(FMutex);
    Push(std::move(item));
}

void TReplyQueue::PutData(TByteView bytes) {
    std::unique_lock lock(FMutex);
    FRoom.wait(lock,
               [&] { return !FWindow || !WaitingData() || WaitingData()->size() + bytes.size() <= kDataCapacity; });
    if (!WaitingData()) {
        Push(TBytes());
        WaitingData()->reserve(kDataCapacity);
    }
    WaitingData()->insert(WaitingData()->end(), bytes.begin(), bytes.end());
}

bool TReplyQueue::Abandoned() const {
    const std::scoped_lock lock(FMutex);
    return !FWindow;
}

std::optional<TReplyQueue::TItem> TReplyQueue::Take() {
    const std::scoped_lock lock(FMutex);
    if (FItems.empty())
        return std::nullopt;
    TItem item = std::move(FItems.front());
    FItems.pop_front();
    if (!FItems.empty())
        PostMessageW(FWindow, FMessage, 0, 0);
    FRoom.notify_one();
    return item;
}

void TReplyQueue::Abandon() {
    const std::scoped_lock lock(FMutex);
    FWindow = nullptr;
    FRoom.notify_one();
}

void TReplyQueue::Push(TItem item) {
    FItems.push_back(std::move(item));
    if (FWindow && FItems.size() == 1)
        PostMessageW(FWindow, FMessage, 0, 0);
}

TBytes* TReplyQueue::WaitingData() {
    return FItems.empty() ? nullptr : std::get_if<TBytes>(&FItems.back());
}

} // namespace vexo
