#pragma once

#include "HomeScreenExport.hpp"
#include "KR/EventReceiver.hpp"
#include "KR/EventSender.hpp"
#include "Model/ContentRegistry.hpp"

namespace HS {

// The module's root object: owns the registry and sends changeEvent once per registry change.
class HS_EXPORT HomeScreen final : public KR::EventReceiver {
public:
	KR::EventSender<> changeEvent;

	HomeScreen ();
	HomeScreen (const HomeScreen&) = delete;
	HomeScreen& operator= (const HomeScreen&) = delete;
	// Destroys the registry (groups and items) first, then the event.
	~HomeScreen ();

	HS::ContentRegistry& ContentRegistry ();

private:
	HS::ContentRegistry registry;
};

}
