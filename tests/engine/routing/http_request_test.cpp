#include "engine/routing/http_request.h"

#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using namespace std::chrono_literals;

TEST(HttpRequest, GetsTextInTheUsersLanguageOrNothing) {
    const TLocalServer server;
    server.Put("geo1", "/", AsBytes("caf\xC3\xA9"));
    EXPECT_EQ(HttpCliGetString(L"HTTPS://geo1.vexo.localhost:8443/", kPatience, L"application/json"), L"caf\u00E9");
    TServedRequest request = server.Requests().at(0);
    EXPECT_EQ(request.Headers["accept"], "application/json");
    EXPECT_EQ(request.Headers["accept-language"], "en-US");

    for (const char* fault :
         {R"({"status": 500, "times": 1})", R"({"drop_after": 2, "times": 1})", R"({"silent": true})"}) {
        server.Fault(fault);
        EXPECT_EQ(HttpCliGetString(server.Url("geo1", "/"), 1s), L"") << fault;
    }
    EXPECT_EQ(HttpCliGetString(server.kRefusingUrl, kPatience), L"");
}

TEST(HttpRequest, PostsTheWholeStreamAndKeepsNoErrorPage) {
    const TLocalServer server;
    server.Fault(R"({"text": "success", "times": 1})");
    server.Fault(R"({"text": "no success", "status": 500})");
    TMemoryStream send;
    WriteAsciiStringToStream(send, L"a=\u00E9");
    TMemoryStream reply;
    EXPECT_TRUE(HttpCliPost(server.Url("stats", "/"), send, reply, kPatience).Succeeded());
    EXPECT_FALSE(HttpCliPost(server.Url("stats", "/"), send, reply, kPatience, L"here", L"text/plain").Succeeded());
    EXPECT_EQ(AsChars(reply.Bytes()), "success");

    auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).Headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(requests.at(1).Headers["content-type"], "text/plain");
    EXPECT_EQ(requests.at(1).Headers["referer"], "here");
    EXPECT_EQ(requests.at(1).Body, "a=?");
}

TEST(HttpRequest, EncodesForms) {
    EXPECT_EQ(EncodeFormValue(L"aZ9 *-._\u00E9~?\U0001F600"), L"aZ9+*-._%C3%A9%7E%3F%F0%9F%98%80");
    EXPECT_EQ(EncodeFormValue(std::wstring{0xD800, L'x'}), L"&#55296;x");
    EXPECT_EQ(EncodeFormParams(TTexts{L"k=v w", L"x"}), L"k=v+w&x");
    EXPECT_EQ(EncodeFormParams(TTexts{L"a=1&b=2"}), L"a=1%26b%3D2");
}

} // namespace
} // namespace vexo
