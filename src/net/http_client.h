#pragma once

#include "base/event.h"
#include "base/message_window.h"
#include "base/stream.h"
#include "net/http_message.h"

#include <memory>

namespace vexo {

class TReplyQueue;

// Runs one request at a time without blocking. It speaks only http and https, follows redirects but never from HTTPS to
// HTTP, verifies certificates against Windows' roots and takes no proxy from the environment.
//
// It belongs to the thread that made it, whose message loop fires the events; a handler may abort the request or send
// the next. The network work runs on a thread of its own, because looking up a name or a missing root certificate can
// take many seconds.
class THttpClient : TPinned {
public:
    THttpClient();
    ~THttpClient();

    // Ends a request that is still running, as Abort does.
    void Send(THttpRequest request);
    // Returns at once, and no further event of the request fires.
    void Abort();

    TEvent<const THttpResponse&> OnHeaderEnd;
    // When the handler throws, the request ends as aborted.
    TEvent<TByteView> OnDocData;
    TEvent<const THttpResult&> OnRequestDone;

private:
    void HandleMessage(UINT message, WPARAM wParam);
    void Deliver();
    void Finish(const THttpResult& result);

    std::shared_ptr<TReplyQueue> FQueue;
    THttpResponse FResponse;
    TMessageWindow FWindow;
};

// Runs a request to its end on any thread, whose messages are handled meanwhile. The body is written into the stream as
// it comes, unless it is an error page.
THttpResult Fetch(THttpRequest request, TStream& body);

} // namespace vexo
