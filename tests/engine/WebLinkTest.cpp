// Web addresses: only http(s) addresses reach the system (here: the interceptor), each logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/WebLink.h"

using namespace eng;

namespace {

// Passes addresses to WebLink::open() with an interceptor in place that collects what would be
// opened. An accepted address must arrive once and log an Info line; a refused one must not arrive
// and logs an Error.
TEST(WebLinkTest, OnlyWebAddressesAreHandedOnAndEveryCallIsLogged) {
    std::vector<std::string> opened;
    WebLink::setInterceptor([&](const std::string& url) { opened.push_back(url); });
    struct Case {
        std::string url;
        bool opens;
    };
    for (const Case& c : {Case{"https://example.org/app?id=1", true}, Case{"http://example.org", true},
                          Case{"ftp://example.org", false}, Case{"javascript:alert(1)", false}, Case{"", false},
                          Case{"https://", false}, Case{"https://a b", false}, Case{"HTTPS:/x", false}}) {
        SCOPED_TRACE(c.url);
        opened.clear();
        // Created anew for each address, so the count below covers one call.
        LogCapture log;
        WebLink::open(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, c.opens ? Log::Level::Info : Log::Level::Error);
        EXPECT_TRUE(log.contains(c.url));
    }
    // The interceptor refers to the local list, so it must be removed before the test returns.
    WebLink::setInterceptor({});
}

} // namespace
