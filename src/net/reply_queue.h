#pragma once

#include "base/win32.h"

#include "net/http_message.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <variant>

namespace vexo {

// Carries one reply from the thread that receives it to the thread that asked for it; the two share it. While something
// waits here, a message is on its way to the reader's window. It holds little, so a slow reader slows the sender down.
class TReplyQueue {
public:
    using TItem = std::variant<THttpResponse, TBytes, THttpResult>;

    TReplyQueue(HWND window, UINT message) : FWindow(window), FMessage(message) {}

    // For the receiving thread:

    void Put(TItem item);
    // Joins the bytes to those that still wait, and blocks while there are too many.
    void PutData(TByteView bytes);
    bool Abandoned() const;

    // For the reader:

    std::optional<TItem> Take();
    void Abandon();

private:
    void Push(TItem item);
    TBytes* WaitingData();

    mutable std::mutex FMutex;
    std::condition_variable FRoom;
    std::deque<TItem> FItems;
    HWND FWindow; // null once abandoned
    UINT FMessage;
};

} // namespace vexo
