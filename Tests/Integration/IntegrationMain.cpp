// The integration tests' entry: one virtual display, GTK and the desktop backend for all cases.
#include "IntegrationEnvironment.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <iostream>

namespace {

HS::Integration::DesktopSession* session = nullptr;

}

HS::Integration::DesktopSession& Desktop ()
{
	return *session;
}

int main (int argc, char** argv)
{
	testing::InitGoogleTest (&argc, argv);
	try {
		HS::Integration::DesktopSession desktop;
		session = &desktop;
		int result = RUN_ALL_TESTS ();
		session = nullptr;
		return result;
	} catch (const std::exception& error) {
		std::cerr << "The integration tests cannot run: " << error.what () << "\n";
		return 1;
	}
}
