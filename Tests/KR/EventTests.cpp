/*
 * Checks how senders and receivers stay consistent when attachments change, above all while a Send
 * is still running. A callback is attached under a receiver, and the attachment ends by Detach or
 * when either side is destroyed. Several tests let a callback detach, attach or destroy the
 * objects that take part in the very Send that called it.
 */
#include "KR/EventReceiver.hpp"
#include "KR/EventSender.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Receiver : KR::EventReceiver {};

TEST (Event, SendCallsEveryAttachmentOnce)
{
	KR::EventSender<> sender;
	Receiver a, b;
	int calls = 0;
	// The callbacks add 1 and 10, so the sum shows which of them ran: 11 for both, then 21 once a
	// is detached and only b adds its 10.
	sender.Attach (a, [&] { ++calls; });
	sender.Attach (b, [&] { calls += 10; });
	sender.Send ();
	EXPECT_EQ (calls, 11);
	sender.Detach (a);
	sender.Send ();
	EXPECT_EQ (calls, 21);
}

TEST (Event, ArgumentsReachTheCallbacks)
{
	KR::EventSender<int, const std::string&> sender;
	Receiver receiver;
	std::vector<std::string> seen;
	sender.Attach (receiver, [&] (int n, const std::string& text) { seen.push_back (std::to_string (n) + text); });
	sender.Send (3, "x");
	EXPECT_EQ (seen, std::vector<std::string> {"3x"});
}

TEST (Event, DestroyingEitherSideEndsTheAttachment)
{
	KR::EventSender<> sender;
	int calls = 0;
	{
		// The inner block destroys the receiver before Send, so the callback must not run and the
		// sender must hold no attachment.
		Receiver receiver;
		sender.Attach (receiver, [&] { ++calls; });
	}
	sender.Send ();
	EXPECT_EQ (calls, 0);
	EXPECT_EQ (sender.GetAttachmentCount (), 0u);

	Receiver receiver;
	{
		KR::EventSender<> shortLived;
		shortLived.Attach (receiver, [&] { ++calls; });
	}
	// The receiver must have forgotten the sender: its destruction at the end of the test
	// would otherwise reach into freed memory (the sanitizer build shows it).
}

TEST (Event, CallbackMayDetachItselfAndAttachOthers)
{
	KR::EventSender<> sender;
	Receiver first, second;
	std::vector<std::string> order;
	// Changes the attachments while Send is going through them. The callback attached here must
	// wait for the next Send, so the first one records just "first".
	sender.Attach (first, [&] {
		order.push_back ("first");
		sender.Detach (first);
		sender.Attach (second, [&] { order.push_back ("second"); });
	});
	sender.Send ();
	EXPECT_EQ (order, std::vector<std::string> {"first"});
	sender.Send ();
	EXPECT_EQ (order, (std::vector<std::string> {"first", "second"}));
}

TEST (Event, CallbackMayDestroyItsReceiverOrALaterOne)
{
	KR::EventSender<> sender;
	auto own = std::make_unique<Receiver> ();
	auto later = std::make_unique<Receiver> ();
	int laterCalls = 0;
	// Resetting own ends the attachment whose callback is running, yet the lambda goes on to use
	// its capture of later. The callable therefore has to stay alive until it returns.
	sender.Attach (*own, [&] {
		own.reset ();
		later.reset ();
	});
	sender.Attach (*later, [&] { ++laterCalls; });
	sender.Send ();
	// The second receiver was still waiting for its turn when it was destroyed, so Send has to
	// skip it.
	EXPECT_EQ (laterCalls, 0);
	EXPECT_EQ (sender.GetAttachmentCount (), 0u);
}

TEST (Event, CallbackMayDestroyTheSender)
{
	auto sender = std::make_unique<KR::EventSender<>> ();
	Receiver a, b;
	int bCalls = 0;
	// Destroys the sender inside its own Send, which must then return without touching its members
	// or calling b.
	sender->Attach (a, [&] { sender.reset (); });
	sender->Attach (b, [&] { ++bCalls; });
	sender->Send ();
	EXPECT_EQ (sender, nullptr);
	EXPECT_EQ (bCalls, 0);
}

TEST (Event, ExceptionFromACallbackReachesTheSender)
{
	KR::EventSender<> sender;
	Receiver receiver;
	sender.Attach (receiver, [] { throw std::runtime_error ("boom"); });
	EXPECT_THROW (sender.Send (), std::runtime_error);
	// The exception leaves Send, but the attachment that threw stays in place.
	EXPECT_TRUE (sender.IsAttached (receiver));
}

}
