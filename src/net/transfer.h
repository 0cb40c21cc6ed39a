#pragma once

#include "net/http_message.h"
#include "net/reply_queue.h"

namespace vexo {

// Runs a request on libcurl, blocking the calling thread. The queue gets the header, the body and, whatever happens, a
// result. Once the queue is abandoned the transfer ends within a second.
void Transfer(const THttpRequest& request, TReplyQueue& queue);

} // namespace vexo
