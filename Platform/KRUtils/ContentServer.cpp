/*
 * Turns a content server choice into its configured base address, cut so that a caller can append
 * a path beginning with a slash.
 */
#include "KRUtils/ContentServer.hpp"

#include "KRUtils/ProductConfig.hpp"

#include <string>

namespace KRUtils {

namespace {

const char* ConfiguredAddress (ContentServer server)
{
	switch (server) {
		case ContentServer::Production: return ProductConfig::ProductionContentServer;
		case ContentServer::Development: return ProductConfig::DevelopmentContentServer;
		case ContentServer::Test: return ProductConfig::TestContentServer;
		case ContentServer::Acceptance: return ProductConfig::AcceptanceContentServer;
	}
	// Reached only when the value is none of the four enumerators, such as a cast integer.
	return ProductConfig::ProductionContentServer;
}

}

KR::UniString GetContentServerAddress (ContentServer server)
{
	// The page appends "/api/homescreen"; a configured trailing slash would double it.
	std::string address = ConfiguredAddress (server);
	// The empty check keeps back () off an empty string, for instance when the setting is only
	// slashes.
	while (!address.empty () && address.back () == '/')
		address.pop_back ();
	return KR::UniString (address);
}

}
