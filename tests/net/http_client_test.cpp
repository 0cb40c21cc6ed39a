#include "net/http_client.h"

#include "base/encoding.h"
#include "base/message_pump.h"
#include "base/thread.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vexo {
namespace {

using namespace std::chrono_literals;

class HttpClient : public testing::Test {
protected:
    HttpClient() { Server.Put("*", "/a", AsBytes("0123456789")); }

    THttpResult Get(THttpRequest request) {
        TMemoryStream stream;
        THttpResult result = Fetch(std::move(request), stream);
        Body = AsChars(stream.Bytes());
        return result;
    }

    TLocalServer Server;
    const std::wstring Url = Server.Url("download", "/a");
    std::string Body;
};

TEST_F(HttpClient, FetchesARangeOverVerifiedTlsOnAnyThread) {
    THttpResult result;
    TThread([&](const TThread&) { result = Get({.Url = Url, .Range = TByteRange{2, 4}}); }).WaitFor();
    EXPECT_TRUE(result.Succeeded()) << result.ErrorText;
    EXPECT_EQ(Body, "234");
    EXPECT_EQ(result.Response.Status, 206);
    EXPECT_EQ(result.Response.Reason, L"Partial Content");
    EXPECT_EQ(result.Response.ContentLength, 3);
    EXPECT_EQ(result.Response.ContentRange, (TContentRange{{2, 4}, 10}));
    EXPECT_TRUE(result.Response.Secure);
}

TEST_F(HttpClient, SendsNothingToAServerWithABadCertificate) {
    for (const char* host : {"unknown-issuer", "wrong-name", "expired"})
        EXPECT_EQ(Get({.Url = Server.Url(host, "/a")}).Error, THttpError::Untrusted) << host;
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(HttpClient, FollowsRedirectsButNeverOutOfHttps) {
    Server.Fault(R"({"path": "/up", "redirect": "https://download.vexo.localhost:8443/a"})");
    Server.Fault(R"({"path": "/down", "redirect": "http://download.vexo.localhost:8080/a"})");
    Server.Fault(R"({"path": "/round", "redirect": "/round"})");
    Server.Fault(R"({"path": "/file", "redirect": "file:///C:/windows/win.ini"})");

    const THttpResult up = Get({.Url = Server.PlainUrl("update", "/up")});
    EXPECT_EQ(Body, "0123456789");
    EXPECT_EQ(up.Response.Url, Url);
    EXPECT_FALSE(up.Response.Secure) << "anyone could have forged the first hop";

    for (const std::wstring& url : {Server.Url("update", "/down"), Server.Url("update", "/round"),
                                    Server.PlainUrl("update", "/file"), std::wstring(L"file:///C:/windows/win.ini")}) {
        EXPECT_FALSE(Get({.Url = url}).Succeeded()) << url;
        EXPECT_EQ(Body, "");
    }
}

TEST_F(HttpClient, UsesTheProxyThatItIsGivenAndNoneFromTheEnvironment) {
    _wputenv(L"all_proxy=http://127.0.0.1:9");
    EXPECT_TRUE(Get({.Url = Url}).Succeeded());
    _wputenv(L"all_proxy=");

    const THttpRoute route{.Proxy = Server.kProxyHost,
                           .ProxyPort = Server.kProxyPort,
                           .ProxyUsername = L"Aladdin",
                           .ProxyPassword = L"open sesame",
                           .ProxyAuth = THttpAuthType::httpAuthBasic};
    for (const std::wstring& url : {Url, Server.PlainUrl("download", "/a")}) {
        Server.Call("reset");
        EXPECT_EQ(Get({.Url = url, .Route = route}).Response.Status, 404);
        auto requests = Server.Requests();
        ASSERT_EQ(requests.size(), 2U);
        EXPECT_EQ(requests[0].Via, "proxy");
        EXPECT_EQ(requests[0].Headers["proxy-authorization"], "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    }
}

TEST_F(HttpClient, TellsACutOrLateReplyFromAWholeOne) {
    Server.Fault(R"({"drop_after": 4, "times": 1})");
    EXPECT_EQ(Get({.Url = Url}).Error, THttpError::Network);
    EXPECT_EQ(Body, "0123");

    Server.Fault(R"({"stall_after": 0})");
    EXPECT_EQ(Get({.Url = Url, .TimeOut = 300ms}).Error, THttpError::TimedOut);
    EXPECT_EQ(Get({.Url = Url, .TimeOut = kPatience, .SkipBody = true}).Response.ContentLength, 10);
}

TEST_F(HttpClient, FiresNothingOfARequestThatAHandlerReplaced) {
    Server.Put("*", "/b", AsBytes("other"));
    THttpClient client;
    int doneCount = 0;
    client.OnHeaderEnd = [&](const THttpResponse& response) {
        if (response.Url == Url)
            client.Send({.Url = Server.Url("download", "/b")});
    };
    client.OnDocData = [&](TByteView data) { Body += AsChars(data); };
    client.OnRequestDone = [&](const THttpResult&) { ++doneCount; };
    client.Send({.Url = Url});
    ASSERT_TRUE(PumpUntil([&] { return doneCount > 0; }, kPatience));
    EXPECT_EQ(Body, "other");
}

TEST(ContentRange, IsReadOnlyWhenWellFormed) {
    EXPECT_EQ(ParseContentRange(L"Bytes 5000000000-5000000001/*"), (TContentRange{{5'000'000'000, 5'000'000'001}}));
    for (const wchar_t* text : {L"", L"bytes ", L"bytes */10", L"bytes 1-2", L"bytes -1-2/3", L"bytes 1-2/x", L"1-2/3"})
        EXPECT_EQ(ParseContentRange(text), std::nullopt) << text;
}

} // namespace
} // namespace vexo
