/*
 * Runs downloads against a local server that can be told to misbehave, and checks the result code,
 * the bytes on disk and the requests the server saw. A test usually sets a fault, calls Run, and
 * Outcome then pumps messages until the single result arrives, because the callbacks come through
 * the message loop. To test resuming, StallAfter leaves a partial file with its state beside it,
 * NewRun replaces the downloader while both stay on disk, and Serve clears the server's record so
 * that only later requests are counted. The tests at the end look at the state file, the multipart
 * downloader and the proxy list directly.
 */
#include "engine/download/downloader.h"

#include "base/files.h"
#include "base/message_pump.h"
#include "engine/download/multipart_downloader.h"
#include "engine/download/system_proxy.h"
#include "support/base_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>

namespace vexo {
namespace {

using namespace std::chrono_literals;
using enum TDownloadCode;

// Four parts of this size hold 25,001 bytes each, except the last, which holds 24,997. Several
// numbers below depend on that split.
constexpr std::int64_t kSize = 100'000;

// The same seed gives the same bytes, so contents can be served again or deliberately changed by
// choosing another seed.
TBytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    TBytes bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// Writes the current user's Windows setting, which outlives the process; an empty list switches
// the proxy off again. The size is in bytes and includes the terminating null, at two bytes a
// character.
void SetSystemProxy(const std::wstring& list) {
    constexpr const wchar_t* kKey = LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings)";
    const DWORD enabled = !list.empty();
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"ProxyEnable", REG_DWORD, &enabled, sizeof(enabled));
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"ProxyServer", REG_SZ, list.c_str(), (list.size() + 1) * 2);
}

// What a server does, and how the download ends then.
struct TServerCase {
    // The fault as JSON for the server. In the cases below "ranged" limits it to requests for a
    // range, and "times" to that many requests.
    const char* Fault;
    TDownloadCode Code;
    // Expected number of requests for /setup without a Range header, on all hosts together.
    int Probes;
    // Repeats after the first attempt, so a lasting failure with 3 gives four probes and with 0
    // gives one.
    int MaxReDownCount = 3;
    const char* Host = "download";

    // GoogleTest finds this by argument-dependent lookup and names the case with it instead of
    // dumping its bytes.
    friend void PrintTo(const TServerCase& served, std::ostream* out) { *out << served.Host << " " << served.Fault; }
};

class Download : public testing::Test {
protected:
    Download() { NewRun(); }

    // As when the program is started again.
    void NewRun() {
        // The assignment destroys the old downloader, but File and its state file stay on disk for
        // the new one to find. Results and Progress are cleared last, so nothing the old one
        // reported remains.
        Downloader = std::make_unique<TDownloader>();
        Downloader->Settings = {.URL = Server.Url("download", "/setup"), .CheckMD5 = true, .MD5 = UpperCase(MD5)};
        Downloader->OnResult = [this](const TDownloadResult& result) { Results.push_back(result); };
        Downloader->OnProgress = [this](int, const TDownloadProgress& progress) { Progress = progress; };
        Results.clear();
        Progress = {};
    }

    // Forgets the faults and the requests.
    void Serve(TBytes content) {
        // Comes first, so that the new content is served without faults. The settings keep the old
        // MD5 until NewRun or the test replaces it.
        Server.Call("reset");
        Content = std::move(content);
        MD5 = Server.Put("*", "/setup", Content);
    }

    // Waits for the result and checks what holds for every ending: exactly one result, the right
    // file name, and the served content on disk if the code promises it. Success is expected for
    // CheckFailed too, so only the code tells whether the file is good. Results is not emptied, so
    // a second call without NewRun sees the first result again.
    TDownloadCode Outcome() {
        EXPECT_TRUE(PumpUntil([&] { return !Results.empty(); }, 2 * kPatience));
        EXPECT_EQ(Results.size(), 1U);
        const TDownloadResult result = Results.at(0);
        EXPECT_EQ(result.FileName, File);
        EXPECT_EQ(result.Success, std::set({Complete, CheckFailed, Unverified}).contains(result.Code));
        if (result.Code == Complete || result.Code == Unverified) {
            EXPECT_TRUE(LoadFile(File) == Content);
        }
        return result.Code;
    }

    TDownloadCode Run() {
        Downloader->Start(File);
        return Outcome();
    }

    // Starts a download whose four parts all stall after so many bytes.
    void StallAfter(int bytes) {
        // The probe carries no range and is answered normally; only the parts stall.
        Server.Fault(R"({"ranged": true, "stall_after": )" + std::to_string(bytes) + "}");
        Downloader->Start(File);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(PumpUntil([&] { return Progress.Received == 4 * bytes; }, kPatience));
    }

    // The probe is the request without a Range header that comes before the parts. Other paths,
    // such as /old, are not counted.
    int ProbeCount() const {
        return static_cast<int>(std::ranges::count_if(
            Server.Requests("*", "/setup"), [](const TServedRequest& it) { return !it.Headers.contains("range"); }));
    }

    std::int64_t BytesSentInRanges() const {
        std::int64_t sent = 0;
        // Only replies with status 206 count, so probes and error pages do not distort the sum.
        for (const TServedRequest& request : Server.Requests())
            sent += request.Status == 206 ? request.Sent : 0;
        return sent;
    }

    // The order of these members matters: MD5 needs Server and Content to be ready, and Downloader
    // comes last so that it is destroyed first, while the Results and Progress its callbacks write
    // to still exist.
    TLocalServer Server;
    TBytes Content = RandomBytes(kSize, 1);
    std::wstring MD5 = Server.Put("*", "/setup", Content);
    std::wstring File = MakeScratchFolder() + L"new\\setup.exe";
    std::vector<TDownloadResult> Results;
    TDownloadProgress Progress;
    std::unique_ptr<TDownloader> Downloader;
};

TEST_F(Download, FetchesFourRangesAndHoldsTheVerifiedFile) {
    Downloader->Settings.HoldFile = true;
    EXPECT_EQ(Run(), Complete);
    // A multiset, because the parts may reach the server in any order. The entry that ends in a
    // space is the probe, which has no range.
    std::multiset<std::string> ranges;
    for (TServedRequest& request : Server.Requests())
        ranges.insert(request.Version + " " + request.Headers["range"]);
    EXPECT_EQ(ranges, (std::multiset<std::string>{"HTTP/1.0 ", "HTTP/1.0 bytes=0-25000", "HTTP/1.0 bytes=25001-50001",
                                                  "HTTP/1.0 bytes=50002-75002", "HTTP/1.0 bytes=75003-100000"}));
    EXPECT_EQ(Progress.PercentDone, 100);
    EXPECT_EQ(Downloader->GetContentLength(), kSize);
    EXPECT_TRUE(Downloader->CameOverVerifiedHttps());
    EXPECT_FALSE(FileExists(File + L".dat"));
    // The held file can be read, as Outcome has just done, but not deleted.
    EXPECT_FALSE(DeleteFileW(File.c_str()));

    Downloader->TakeHeldFile();
    Downloader->Pause();
    Downloader->Resume();
    // Outcome finds the earlier result at once, and its check for exactly one result would notice
    // a second one reported by then.
    EXPECT_EQ(Outcome(), Complete) << "a finished download is left alone";
}

// Read a case as fault, code, probes, repeats and host. Three replies of 503 to the probe give
// Complete after 4 probes. Status 426 earns one extra attempt even with 0 repeats, and no more
// than one. A followed redirect counts as 2 probes, since both hosts see a request, whereas the
// refused one to plain http stays at 4, one for each attempt. With a bad certificate the
// connection ends before any request is sent, hence 0.
const TServerCase kServerCases[] = {
    {R"({"ranged": true, "drop_after": 9000})", Complete, 1},
    {R"({"ranged": true, "dead": true, "times": 5})", Complete, 1},
    {R"({"ranged": true, "stall_after": 100, "times": 1})", Complete, 2},
    {R"({"ranged": true, "stall_after": 0})", TimedOut, 2, 1},
    {R"({"silent": true})", TimedOut, 1, 0},
    {R"({"dead": true})", Failed, 4},
    {R"({"status": 404})", Failed, 4},
    {R"({"status": 404})", Failed, 1, 0},
    {R"({"status": 503, "times": 3})", Complete, 4},
    {R"({"ranged": true, "status": 503, "times": 6})", Complete, 1},
    {R"({"ranged": true, "text": "<html>Please log in</html>", "times": 6})", Complete, 1},
    {R"({"ranged": true, "shift_range": 7, "times": 6})", Complete, 1},
    {R"({"ranged": true, "headers": {"Content-Range": null}})", TimedOut, 1, 0},
    {R"({"ranged": true, "overrun": 500})", Complete, 1},
    {R"({"ignore_range": true})", Complete, 2},
    {R"({"ignore_range": true})", CheckFailed, 1, 0},
    {R"({"ignore_range": true, "drop_after": 9000})", CheckFailed, 4},
    {R"({"ignore_range": true, "headers": {"Accept-Ranges": "none"}})", Complete, 1},
    {R"({"headers": {"Content-Length": null}})", Failed, 4},
    {R"({"status": 426, "times": 1})", Complete, 2, 0},
    {R"({"status": 426})", Failed, 2, 0},
    {R"({"host": "download", "redirect": "https://mirror1.vexo.localhost:8443/setup"})", Complete, 2},
    {R"({"host": "download", "ranged": true, "redirect": "//mirror1.vexo.localhost:8443/setup"})", Complete, 1},
    {R"({"host": "download", "redirect": "http://mirror1.vexo.localhost:8080/setup"})", Failed, 4},
    {R"({"times": 0})", Failed, 0, 3, "unknown-issuer"},
    {R"({"times": 0})", Failed, 0, 3, "wrong-name"},
    {R"({"times": 0})", Failed, 0, 3, "expired"},
};

// One test a case, so that the cases that wait for time-outs can run side by side.
class DownloadEnd : public Download, public testing::WithParamInterface<TServerCase> {};

TEST_P(DownloadEnd, ComesWithTheRightCodeWhateverTheServerDoes) {
    // The names are bound by position and must follow the order of the fields in TServerCase.
    const auto& [fault, code, probes, maxReDownCount, host] = GetParam();
    Serve(Content);
    Server.Fault(fault);
    File = MakeScratchFolder() + L"setup.exe";
    // Without the MD5 check no re-download can cover up a wrong byte.
    Downloader->Settings = {.URL = Server.Url(host, "/setup"), .MaxReDownCount = maxReDownCount};
    // Shortens the wait for cases that can end or go on only through a time-out; the others keep
    // the default.
    if (code == TimedOut || std::string_view(fault).find("stall") != std::string_view::npos)
        Downloader->Settings.TimeOut = 3s;
    EXPECT_EQ(Run(), code);
    EXPECT_EQ(ProbeCount(), probes);
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloadEnd, testing::ValuesIn(kServerCases));

TEST_F(Download, FetchesAFileWithTheWrongMD5FourTimes) {
    Server.Fault(R"({"corrupt": true})");
    EXPECT_EQ(Run(), CheckFailed);
    // The first attempt and three repeats each fetch the whole file again, 400,000 bytes together.
    EXPECT_EQ(BytesSentInRanges(), 4 * kSize);
}

TEST_F(Download, TakesAReplyWithoutLengthToItsEndWhenASizeMayBeAssumed) {
    Server.Fault(R"({"headers": {"Content-Length": null}})");
    // Without this setting the same reply ends in Failed, as the cases above show. The 10 does not
    // limit anything: all 100,000 bytes arrive.
    Downloader->Settings.DefaultSize = 10;
    EXPECT_EQ(Run(), Complete);
}

TEST_F(Download, FallsBackToTheSystemProxy) {
    // The ftp entry comes first and leads elsewhere, so taking simply the first address would
    // fail.
    SetSystemProxy(L"ftp=127.0.0.1:9;http=127.0.0.1:8128");
    Server.Fault(R"({"direct": true, "dead": true})");
    EXPECT_EQ(Run(), Complete);
    SetSystemProxy(L"");
    // Four direct attempts die, and the fifth goes through the proxy.
    EXPECT_EQ(ProbeCount(), 5);
    EXPECT_EQ(Downloader->Settings.Proxy.Port, L"8128");
}

TEST_F(Download, ResumesInANewRunWithoutFetchingAgainWhatItHas) {
    // A random point from 1 to 24,000 lies inside every part, as the shortest has 24,997 bytes.
    // The trace below prints it, so a failure can be repeated.
    const int point = static_cast<int>(1 + std::random_device()() % 24'000);
    for (const int bytes : {point, 24'996}) { // The last part then lacks one byte.
        SCOPED_TRACE(bytes);
        File = MakeScratchFolder() + L"setup.exe";
        NewRun();
        StallAfter(bytes);
        NewRun();
        EXPECT_EQ(ReadDownloadConfigMD5(File + L".dat"), UpperCase(MD5));
        // Clears the stall and the request record, so the sum below covers the resumed run alone.
        Serve(Content);
        EXPECT_EQ(Run(), Complete);
        // With 24,996 bytes in each part, three parts lack 5 bytes and the last lacks 1, which
        // makes 16 = 100,000 - 4 * 24,996.
        EXPECT_EQ(BytesSentInRanges(), kSize - 4 * bytes);
        // Bytes taken over from an earlier run are not vouched for by this run's connection.
        EXPECT_FALSE(Downloader->CameOverVerifiedHttps());
    }
}

TEST_F(Download, BuildsOnlyOnOldBytesThatAreThereAndOfTheSameFile) {
    const auto damageState = [&](const char* text) { SaveFile(File + L".dat", AsBytes(text)); };
    // Each change makes the old bytes or their state unusable: another file size, a file cut to
    // 500 bytes or gone, no state, another number of parts, or a state with impossible numbers. A
    // DataCount of 25002, for instance, is one more than part 0 can hold.
    const std::function<void()> changes[] = {
        [&] { Serve(RandomBytes(kSize - 30'000, 2)); },
        [&] { TFileStream(File, TFileMode::ReadWrite).SetSize(500); },
        [&] { DeleteFileW(File.c_str()); },
        [&] { DeleteFileW((File + L".dat").c_str()); },
        [&] { Downloader->Settings.PartCount = 3; },
        [&] { damageState("[GLOBAL]\nContentLength=100000\nPartCount=4\n[PART_0]\nDataCount=25002"); },
        [&] { damageState("[GLOBAL]\nContentLength=100000\nPartCount=4\n[PART_1]\nStartOffset=1\nDataCount=9999"); },
        [&] { damageState("[GLOBAL]\nContentLength=100000\nPartCount=-1"); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        // Puts the first content back, as the first change serves a shorter file.
        Serve(RandomBytes(kSize, 1));
        File = MakeScratchFolder() + L"setup.exe";
        NewRun();
        StallAfter(1000);
        NewRun();
        // Serve would also replace the content; here only the stall has to go.
        Server.ClearFaults();
        // Otherwise a repeat after a failed MD5 check could hide that old bytes were wrongly kept.
        Downloader->Settings.CheckMD5 = false;
        // Has to follow NewRun, which would overwrite a changed PartCount.
        change();
        EXPECT_EQ(Run(), Complete);
    }
}

TEST_F(Download, NoticesAChangedFileOfTheSameSizeOrDoesNotBuildOnIt) {
    for (const bool withMD5 : {true, false}) {
        File = MakeScratchFolder() + L"setup.exe";
        NewRun();
        StallAfter(1000);
        // The old downloader has to be gone before the content changes, or it could still fetch
        // some of the new bytes.
        Downloader.reset();
        // Seeds 3 and then 2, so the content differs each time from what the partial file was made
        // of, while the size gives no hint.
        Serve(RandomBytes(kSize, 2 + withMD5));
        NewRun();
        // CheckMD5 stays on, so an empty MD5 ends in Unverified rather than Complete.
        Downloader->Settings.MD5 = withMD5 ? MD5 : L"";
        EXPECT_EQ(Run(), withMD5 ? Complete : Unverified);
        // True only because no byte of the earlier run was kept; a resumed one would make it
        // false.
        EXPECT_TRUE(Downloader->CameOverVerifiedHttps());
    }
}

TEST_F(Download, DoesNotCallAFileVerifiedWhoseFirstHopWasPlain) {
    Server.Fault(R"({"path": "/old", "redirect": "https://download.vexo.localhost:8443/setup"})");
    Downloader->Settings.URL = Server.PlainUrl("download", "/old");
    EXPECT_EQ(Run(), Complete);
    // The MD5 matches and the last hop is https, but whoever answers the plain first hop chooses
    // where the download goes.
    EXPECT_FALSE(Downloader->CameOverVerifiedHttps());
}

TEST_F(Download, ResumesAfterAPauseWithOrWithoutAStateFile) {
    for (const bool noSave : {false, true}) {
        File = MakeScratchFolder() + L"setup.exe";
        NewRun();
        Downloader->SetNoSaveStatus(noSave);
        StallAfter(1000);
        Downloader->Pause();
        EXPECT_EQ(FileExists(File + L".dat"), !noSave);
        Serve(Content);
        Downloader->Resume();
        EXPECT_EQ(Outcome(), Complete);
        // The same downloader still knows the size and the parts, so it asks only for the 96,000
        // missing bytes, with or without the state file.
        EXPECT_EQ(ProbeCount(), 0);
        EXPECT_EQ(BytesSentInRanges(), kSize - 4000);
        EXPECT_TRUE(Downloader->CameOverVerifiedHttps());
    }
}

TEST_F(Download, ResumesAfterAPauseDuringTheProbeOrAtTheVeryEnd) {
    Downloader->Start(File);
    // Pauses before any message is pumped, so not even the probe's reply has been handled.
    Downloader->Pause();
    Downloader->Resume();
    bool paused = false;
    Downloader->OnProgress = [&](int, const TDownloadProgress& progress) {
        // exchange sets the flag before Pause is called and lets it happen once; otherwise the
        // same progress after Resume would pause the download again.
        if (progress.Received == kSize && !std::exchange(paused, true))
            Downloader->Pause();
    };
    ASSERT_TRUE(PumpUntil([&] { return paused; }, kPatience));
    // Delivers what is still queued: a paused download must not report a result, even with all
    // bytes received.
    ProcessMessages();
    EXPECT_TRUE(Results.empty());
    Downloader->Resume();
    EXPECT_EQ(Outcome(), Complete);
}

TEST_F(Download, NeedsNoBytesForAFileThatAnEarlierRunFinished) {
    EXPECT_EQ(Run(), Complete);
    NewRun();
    Serve(Content);
    EXPECT_EQ(Run(), Complete);
    // Just the probe: the MD5 of the file on disk matches, so no part is requested.
    EXPECT_EQ(Server.Requests().size(), 1U);

    NewRun();
    // An open reader keeps the file from being written. A file that is already right needs no
    // writing and still ends in Complete.
    const TFileStream lock(File, TFileMode::Read);
    EXPECT_EQ(Run(), Complete);
    NewRun();
    Downloader->Settings.MD5 = L"0123";
    EXPECT_FALSE(Downloader->Start(File));
    EXPECT_EQ(Outcome(), CannotWrite);
    // Still the one request from before, so neither run under the lock contacted the server.
    EXPECT_EQ(Server.Requests().size(), 1U);
}

TEST_F(Download, RefusesToStartWithoutWhatItNeeds) {
    EXPECT_THROW(Downloader->Start(), Exception);
    EXPECT_THROW(TDownloader().Start(File), Exception);
    Downloader->Settings.PartCount = 0;
    // A bad part count is reported as a result, while a missing file name or URL throws.
    EXPECT_EQ(Run(), Interrupted);
}

TEST_F(Download, NeverTakesAFailedWriteForSuccess) {
    const std::wstring name = MakeScratchFolder() + L"read-only";
    SaveFile(name, {});
    // With this state on disk Resume already has the address, the size and two parts to fetch.
    SaveResumeState(name + L".dat", {L"", Server.Url("download", "/setup"), kSize, SplitIntoParts(kSize, 2, L"")});
    // Declared before multipart, which gets only a pointer to it, so that it is destroyed after
    // it.
    TFileStream unwritable(name, TFileMode::Read);
    TMultipartHttpDownloader multipart;
    std::optional<int> code;
    multipart.OnRequestDone = [&](int done, std::wstring_view) { code = done; };
    multipart.SetStateFileName(name + L".dat");
    multipart.SetFileStream(&unwritable);
    multipart.Resume();
    ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }, kPatience));
    EXPECT_EQ(code, kDownloadWriteFailed);
}

TEST(ResumeState, IsAnIniFileThatWindowsCanRead) {
    const std::wstring file = MakeScratchFolder() + L"setup.exe.dat";
    // Splits 100 bytes into 0-25, 26-51, 52-77 and 78-100. The last end is one past the final byte
    // 99, so part 3 is done with 22 bytes, while part 0 needs 26 and is unfinished with 25.
    // Together 25 + 26 + 22 = 73 bytes are downloaded.
    TResumeState state{L"abc", L"https://a/b?c=d", 100, SplitIntoParts(100, 4, L"https://a/b?c=d")};
    state.Parts[0].DataCount = 25;
    state.Parts[1].DataCount = 26;
    state.Parts[3].DataCount = 22;
    SaveResumeState(file, state);

    const auto section = [&](const wchar_t* name) {
        std::wstring text(200, L'\0');
        // Windows returns the lines separated by nulls, and the returned length includes the null
        // after the last line, hence the space at the end of each expected text.
        text.resize(GetPrivateProfileSectionW(name, text.data(), 200, file.c_str()));
        return ReplaceAll(text, std::wstring(1, L'\0'), L" ");
    };
    EXPECT_EQ(section(L"GLOBAL"),
              L"DownloadConfigMD5=abc Url=https://a/b?c=d ContentLength=100 DownloadedSize=73 PartCount=4 ");
    EXPECT_EQ(section(L"PART_0"), L"StartOffset=0 EndOffset=25 DataCount=25 URL=https://a/b?c=d Done=0 ");
    EXPECT_EQ(section(L"PART_3"), L"StartOffset=78 EndOffset=100 DataCount=22 URL=https://a/b?c=d Done=1 ");
}

TEST(SystemProxy, IsFoundInEveryFormThatWindowsWrites) {
    // The scheme is compared without regard to case, entries may be separated by semicolons or
    // spaces, and an address without a scheme serves all of them.
    for (const wchar_t* list : {L"proxy:80", L"http=proxy:80", L"https=other:1;HTTP=proxy:80;ftp=other:2",
                                L"http=proxy:80 https=other:1", L"http://proxy:80"})
        EXPECT_EQ(FindProxy(list, L"Http"), (TProxyAddress{L"proxy", L"80"})) << list;
    // An address without a port is not usable, and a socks entry does not stand in for http.
    for (const wchar_t* list : {L"", L"proxy", L"socks=other:1"})
        EXPECT_EQ(FindProxy(list, L"Http"), std::nullopt) << list;
}

} // namespace
} // namespace vexo
