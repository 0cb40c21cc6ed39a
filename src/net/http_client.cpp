#include "net/http_client.h"

#include "base/message_pump.h"
#include "base/thread.h"
#include "net/reply_queue.h"
#include "net/transfer.h"

namespace vexo {
namespace {

constexpr UINT kReplyWaits = WM_USER;
constexpr UINT_PTR kTimeOutTimer = 1;
constexpr UINT_PTR kYieldTimer = 2;

// Posted messages go before input, painting and timers, which a fast download would otherwise never let through.
bool OthersWait() {
    return HIWORD(GetQueueStatus(QS_KEY | QS_MOUSE | QS_PAINT | QS_TIMER)) != 0;
}

} // namespace

THttpClient::THttpClient() : FWindow([this](UINT message, WPARAM wParam, LPARAM) { HandleMessage(message, wParam); }) {}

THttpClient::~THttpClient() {
    Abort();
}

void THttpClient::Send(THttpRequest request) {
    Abort();
    FResponse = {};
    FQueue = std::make_shared<TReplyQueue>(FWindow.Handle(), kReplyWaits);
    if (request.TimeOut)
        SetTimer(FWindow.Handle(), kTimeOutTimer, static_cast<UINT>(request.TimeOut->count()), nullptr);
    RunInBackground([request = std::move(request), queue = FQueue] { Transfer(request, *queue); });
}

void THttpClient::Abort() {
    KillTimer(FWindow.Handle(), kTimeOutTimer);
    if (const auto queue = std::exchange(FQueue, nullptr))
        queue->Abandon();
}

void THttpClient::HandleMessage(UINT message, WPARAM wParam) {
    if (message == WM_TIMER)
        KillTimer(FWindow.Handle(), wParam);
    if (!FQueue)
        return;

    if (message == WM_TIMER && wParam == kTimeOutTimer)
        Finish({THttpError::TimedOut, L"The request timed out", FResponse});
    else if (message == kReplyWaits && OthersWait())
        SetTimer(FWindow.Handle(), kYieldTimer, USER_TIMER_MINIMUM, nullptr);
    else
        Deliver();
}

// One item for each message: whatever a handler does, nothing is left to do after it.
void THttpClient::Deliver() {
    const auto item = FQueue->Take();
    if (!item)
        return;

    if (const auto* response = std::get_if<THttpResponse>(&*item)) {
        FResponse = *response;
        OnHeaderEnd(*response);
    } else if (const auto* data = std::get_if<TBytes>(&*item)) {
        if (!Guarded([&] { OnDocData(*data); }))
            Finish({THttpError::Aborted, L"The reply could not be stored", FResponse});
    } else {
        Finish(std::get<THttpResult>(*item));
    }
}

void THttpClient::Finish(const THttpResult& result) {
    Abort();
    OnRequestDone(result);
}

THttpResult Fetch(THttpRequest request, TStream& body) {
    std::optional<THttpResult> result;
    bool errorPage = false;
    THttpClient client;
    client.OnHeaderEnd = [&](const THttpResponse& response) { errorPage = response.Status >= kHttpFirstError; };
    client.OnDocData = [&](TByteView data) {
        if (!errorPage)
            body.Write(data);
    };
    client.OnRequestDone = [&](const THttpResult& done) { result = done; };
    client.Send(std::move(request));
    PumpUntil([&] { return result.has_value(); });
    return result.value_or(THttpResult{THttpError::Aborted, L"The program is ending"});
}

} // namespace vexo
