#include "update/Feed.h"
#include "update/Makers.h"
#include "update/Version.h"

#include <gmock/gmock.h>

namespace quillon::test {
namespace {

TEST(VersionTest, OrdersDottedVersions) {
    const std::string huge(50, '9');
    const std::vector<std::vector<std::string>> inOrder{
        {"v2.0", "v2"},
        {"", "0", "0.0.0", "..", "()"},
        {"1.0b2", "1.0-b2", "1.0b02"},
        {"1.0b10"},
        {"1.0.0b1"},
        {"1.0", "1", "1.0.0", "01.00"},
        {"1.9"},
        {"1.10", "1.10.0"},
        {"99999999999999999999"},
        {huge},
    };
    for (std::size_t left = 0; left < inOrder.size(); ++left) {
        for (std::size_t right = 0; right < inOrder.size(); ++right) {
            for (const std::string& one : inOrder[left]) {
                for (const std::string& other : inOrder[right])
                    EXPECT_EQ(compareVersions(one, other), left <=> right) << one << " " << other;
            }
        }
    }
}

/// An item that can be used.
FeedItem usable(const std::string& version) {
    FeedItem item{.version = version,
                  .shortVersion = version,
                  .url = "https://a.example/q",
                  .length = 123'456'789};
    item.signature[0] = 4;
    return item;
}

std::optional<std::vector<FeedItem>> parsed(const std::string& xml) {
    return parseFeed(QByteArray::fromStdString(xml));
}

TEST(FeedTest, ReadsItems) {
    FeedItem written = usable(" 42 ");
    written.url = "https://a.example/q?a=1&amp;b=2";
    written.notes = "<![CDATA[<p>Sch&ouml;n]]> &amp; <b>neu</b>";
    const auto items =
        parsed(feedXml(itemXml(written, "<quillon:shortVersion>1.1</quillon:shortVersion>"
                                        "<unknown><version>9</version></unknown>"
                                        "<quillon:minimumSystemVersion>5.10"
                                        "</quillon:minimumSystemVersion>") +
                       itemXml(usable("43"))));
    FeedItem expected = usable("42");
    expected.shortVersion = "1.1";
    expected.notes = "<p>Sch&ouml;n & neu";
    expected.minimumSystemVersion = "5.10";
    expected.url = "https://a.example/q?a=1&b=2";
    EXPECT_EQ(items, (std::vector{expected, usable("43")}));
}

TEST(FeedTest, LeavesOutWhatCannotBeUsed) {
    const std::string good = itemXml(usable("1"));
    const std::pair<const char*, const char*> changes[]{
        {">1<", "><"},
        {"https:", "http:"},
        {"https://a.example/q", ""},
        {"'123456789'", "'0'"},
        {"'123456789'", "'-7'"},
        {"'123456789'", "'7 MB'"},
        {"'123456789'", "'99999999999999999999'"},
        {"'123456789'", "'500000001'"},
        {"<enclosure", "<other"},
        {"<item>", "<item xmlns:quillon='urn:other'>"},
        {"A=='", "A'"},
    };
    for (const auto& [from, to] : changes) {
        std::string bad = good;
        bad.replace(bad.find(from), std::string_view{from}.size(), to);
        EXPECT_EQ(parsed(feedXml(bad + itemXml(usable("2")))), std::vector{usable("2")}) << bad;
    }
}

TEST(FeedTest, RefusesABrokenFeedWhole) {
    std::string bomb = "<!DOCTYPE rss [<!ENTITY a 'aaaaaaaaaa'>";
    for (char name = 'b'; name < 'k'; ++name) {
        bomb.append("<!ENTITY ").append(1, name).append(" '");
        for (int time = 0; time < 4; ++time)
            bomb.append("&").append(1, static_cast<char>(name - 1)).append(";");
        bomb.append("'>");
    }
    const std::string whole = feedXml(itemXml(usable("2")));
    std::string deep;
    for (int level = 0; level < 100'000; ++level)
        deep += "<b>";
    std::string many;
    for (std::size_t count = 0; count <= maximumFeedItems; ++count)
        many += itemXml(usable("1"));
    const std::string broken[]{
        "",
        "{}",
        "<html><body/></html>",
        whole.substr(0, whole.size() - 1),
        whole + "<more/>",
        bomb + "]><rss><channel><item><description>&j;</description></item></channel></rss>",
        "<!DOCTYPE rss SYSTEM 'file:///etc/passwd'><rss/>",
        feedXml("<item><description>&secret;</description></item>"),
        feedXml("<item><description>" + deep),
        feedXml(many),
        feedXml("<item>\xff\xfe</item>"),
    };
    for (const std::string& each : broken)
        EXPECT_FALSE(parsed(each)) << each.substr(0, 200);
}

TEST(FeedTest, OffersTheNewestThatFits) {
    const auto item = [](const std::string& version, const std::string& system) {
        return FeedItem{.version = version, .minimumSystemVersion = system};
    };
    const std::vector<FeedItem> items{item("1.9", ""), item("1.10", "6.1"), item("1.2", ""),
                                      item("2.0", "6.10")};
    struct Case {
        const char* current;
        const char* system;
        const char* skipped;
        const char* offered;
    };
    const Case cases[]{
        {"1.0", "6.1.0", "", "1.10"},  {"1.0", "6.0.9", "", "1.9"},     {"1.0", "6.10", "", "2.0"},
        {"1.10", "6.1", "", nullptr},  {"1.10.0", "6.1", "", nullptr},  {"3", "7", "", nullptr},
        {"1.0", "6.1", "1.9", "1.10"}, {"1.0", "6.1", "1.10", nullptr}, {"", "", "", "1.9"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{each.current} + ' ' + each.system + ' ' + each.skipped);
        const FeedItem* found = newestUpdate(items, each.current, each.system, each.skipped);
        EXPECT_STREQ(found ? found->version.c_str() : nullptr, each.offered);
    }
}

TEST(FeedTest, AllowsSecureAddressesAndThisMachine) {
    const char* const allowed[]{"https://a.example",   "https://a.example:8443/x?y=@#z",
                                "HTTPS://A.EXAMPLE/q", "http://127.0.0.1:8080/feed",
                                "http://[::1]:80/x",   "https://a.example/@x"};
    const char* const refused[]{"",
                                "file:///etc/passwd",
                                "ftp://127.0.0.1/",
                                "http://a.example/",
                                "http://127.0.0.1@evil.example/",
                                "http://127.0.0.1:80@evil.example/",
                                "http://127.0.0.1\\@evil.example/",
                                "http://evil.example\\@127.0.0.1/",
                                "http://evil.example#@127.0.0.1/",
                                "https://user:secret@a.example/",
                                "https://@a.example/",
                                "https:///feed",
                                "https://a.example/ b",
                                "https://a.example/\nx",
                                "javascript:https://a.example"};
    for (const char* url : allowed)
        EXPECT_TRUE(isAllowedUrl(url)) << url;
    for (const char* url : refused)
        EXPECT_FALSE(isAllowedUrl(url)) << url;
}

} // namespace
} // namespace quillon::test
