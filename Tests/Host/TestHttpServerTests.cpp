// The shared test server does what the download tests rely on; a server that answered well where
// it should misbehave would let those tests pass without proving anything.
#include "Host/HostTestSupport.hpp"
#include "Support/TestHttpServer.hpp"

#include <gtest/gtest.h>

namespace {

using HostTesting::Fetch;
using Testing::TestHttpServer;

TEST (TestHttpServer, AnswersAsScriptedAndMisbehavesWhereItSays)
{
	TestHttpServer server;
	server.Script ("/updates", {.body = R"({"latest":1})"});
	server.Script ("/empty", {SOUP_STATUS_NO_CONTENT, "", ""});

	HostTesting::HttpAnswer scripted = Fetch (server.address + "/updates");
	EXPECT_EQ (scripted.status, 200u);
	EXPECT_EQ (scripted.body, R"({"latest":1})");
	EXPECT_EQ (scripted.headers["content-type"], "application/json");
	EXPECT_EQ (Fetch (server.address + "/empty").status, 204u);

	// A later script replaces the earlier one.
	server.Script ("/updates", {.body = "[]"});
	EXPECT_EQ (Fetch (server.address + "/updates").body, "[]");

	// Half an answer: the head announces more than comes before the connection closes.
	HostTesting::HttpAnswer half = Fetch (server.address + "/half/100000");
	EXPECT_EQ (half.headers["content-length"], "100000");
	EXPECT_EQ (half.body.size (), 1000u);

	// Three hops end at the address given, which here is a scripted path of the same server.
	server.Script ("/end", {.body = "arrived"});
	int before = server.requests;
	HostTesting::HttpAnswer hopped = Fetch (server.address + "/hop/3?to=" + server.address + "/end");
	EXPECT_EQ (hopped.body, "arrived");
	EXPECT_EQ (server.requests - before, 5);

	EXPECT_EQ (Fetch (server.address + "/status/503").status, 503u);
	EXPECT_EQ (Fetch (server.address + "/unknown").status, 404u);
}

}
