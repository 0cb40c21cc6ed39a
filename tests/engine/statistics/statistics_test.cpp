#include "engine/statistics/stat_post.h"
#include "engine/statistics/stat_record.h"

#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

std::wstring Post(bool routed) {
    const TStatisticsPost post(TAntiBan(LoadSettings()), TLocalServer::Url("stats", "/record.php?old=query"), routed);
    return post.PostStatWithRetry(L"a=1&b=");
}

// The expected texts are those of the openssl command.
TEST(StatRecord, EncryptsInEveryMode) {
    UseTls();
    const std::wstring text = L"sixteen bytes ok, and more";
    EXPECT_EQ(AESEncryptString(text, AsBytes("key"), {TAesKeySize::Bits128, TCipherText::Hexadecimal}),
              L"2A7AF32237865E7CAC769D96F5E541213A492164ABFF137CADB362883D5842F4");
    EXPECT_EQ(
        AESEncryptString(text, AsBytes("key"), {TAesKeySize::Bits192, TCipherText::Hexadecimal, TAesMode::Cbc, "iv"}),
        L"48DC453DCF0BF058EF118B59A420B2A6FF0DD0F1F057D2C207CA9A17246F90E7");
    EXPECT_EQ(AESEncryptString(std::wstring(48, L'x'), AsBytes("key")),
              L"n9ov8uyB9qilsFkH7Y3385/aL/LsgfaopbBZB+2N9/Of2i/y7IH2qKWwWQftjffz64EyU5Tv5aY1\r\n"
              L"TB9sEUOtcg==");
}

TEST(StatRecord, HoldsTheTokenAndThenTheFieldsInOrder) {
    EXPECT_EQ(BuildStatRecord(L"b=2&a=&c=x=y", L"T"), LR"({"timestamp":"T","b":"2","a":"","c":"x=y"})");
    EXPECT_EQ(BuildStatRecord(LR"(a=1 b=2&"c=""3"" & \")", L"T\n"),
              LR"({"timestamp":"T\u000A","a":"1","b":"2","c":"\"3\" & \\"})");
}

TEST(StatisticsPost, IsDecryptedByTheServerAlsoOnABackupHost) {
    const TLocalServer server;
    EXPECT_EQ(Post(true), L"ture");
    EXPECT_EQ(Post(false), L"true");
    server.Fault(R"({"host": "stats", "dead": true})");
    EXPECT_EQ(Post(true), L"ture");
    EXPECT_EQ(server.Call("statistics"), R"([{"host": "stats", "encrypted": true, "text": "a=1&b="}, )"
                                         R"({"host": "stats", "encrypted": true, "text": "a=1&b="}, )"
                                         R"({"host": "backup1", "encrypted": true, "text": "a=1&b="}])");
    for (const TServedRequest& request : server.Requests("*", "*?action=insert"))
        EXPECT_EQ(request.Body.find_first_of("\r\n+/=", 5), std::string::npos) << request.Body;
}

TEST(StatisticsPost, TriesTwiceAndThenSaysWhatFailed) {
    const struct {
        bool Routed;
        const char* Fault;
        const wchar_t* Result;
        std::size_t Tokens;
        std::size_t Inserts;
    } cases[] = {
        {true, R"({"path": "*?action=get-token", "text": "<HTML>"})", L"false0", 2, 0},
        {true, R"({"path": "*?action=insert", "text": "no"})", L"false0", 1, 1},
        {false, R"({"path": "*?action=get-token", "status": 503, "times": 1})", L"true", 2, 1},
        {false, R"({"path": "*?action=insert", "text": "False6", "times": 1})", L"true", 2, 2},
        {false, R"({"path": "*?action=insert", "text": "false6"})", L"false6", 2, 2},
        {false, R"({"path": "*?action=insert", "status": 500})", L"falseP", 1, 1},
    };
    for (const auto& [routed, fault, result, tokens, inserts] : cases) {
        SCOPED_TRACE(fault);
        const TLocalServer server;
        server.Fault(fault);
        EXPECT_EQ(Post(routed), result);
        EXPECT_EQ(server.Requests("stats", "*?action=get-token").size(), tokens);
        EXPECT_EQ(server.Requests("stats", "*?action=insert").size(), inserts);
    }
}

} // namespace
} // namespace vexo
