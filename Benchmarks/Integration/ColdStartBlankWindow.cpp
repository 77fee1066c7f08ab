// The floor of the home screen's cold start: a GTK window with one WebKit view of a blank
// document, from process start to the view's first frame after the document. Given a file (an
// HTML document with the paint stamp), the view loads that instead: the static copy of the painted
// Home page shows what a page that paints at once would cost in a cold window. Prints
// "painted <wall-clock milliseconds>" and exits; nothing of the module is linked in.
#include "PaintStamp.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

namespace {

int status = 1;

void Poll (WebKitWebView* view);

gboolean PollLater (gpointer view)
{
	Poll (WEBKIT_WEB_VIEW (view));
	return G_SOURCE_REMOVE;
}

void PrintedTimes (GObject* source, GAsyncResult* result, gpointer /*data*/)
{
	JSCValue* value = webkit_web_view_call_async_javascript_function_finish (WEBKIT_WEB_VIEW (source), result, nullptr);
	if (value != nullptr) {
		char* json = jsc_value_to_json (value, 0);
		std::printf ("document %s\n", json != nullptr ? json : "null");
		g_free (json);
		g_object_unref (value);
	}
	gtk_main_quit ();
}

void Polled (GObject* source, GAsyncResult* result, gpointer /*data*/)
{
	GError* error = nullptr;
	JSCValue* value = webkit_web_view_call_async_javascript_function_finish (WEBKIT_WEB_VIEW (source), result, &error);
	bool painted = value != nullptr && jsc_value_is_number (value);
	if (painted) {
		std::printf ("painted %.3f\n", jsc_value_to_double (value));
		std::fflush (stdout);
		status = 0;
		webkit_web_view_call_async_javascript_function (WEBKIT_WEB_VIEW (source), HS::Bench::ReadDocumentTimesScript,
														-1, nullptr, nullptr, nullptr, nullptr, PrintedTimes, nullptr);
	} else {
		g_timeout_add (2, PollLater, source);
	}
	if (value != nullptr)
		g_object_unref (value);
	g_clear_error (&error);
}

void Poll (WebKitWebView* view)
{
	webkit_web_view_call_async_javascript_function (view, HS::Bench::ReadPaintScript, -1, nullptr, nullptr, nullptr,
													nullptr, Polled, nullptr);
}

void LoadChanged (WebKitWebView* view, WebKitLoadEvent event, gpointer /*data*/)
{
	if (event == WEBKIT_LOAD_FINISHED)
		Poll (view);
}

gboolean GiveUp (gpointer /*data*/)
{
	std::fprintf (stderr, "ColdStartBlankWindow: the blank document did not paint\n");
	gtk_main_quit ();
	return G_SOURCE_REMOVE;
}

}

int main (int argc, char** argv)
{
	HS::Bench::PrintStage ("main");
	if (!gtk_init_check (&argc, &argv)) {
		std::fprintf (stderr, "ColdStartBlankWindow: no display\n");
		return 1;
	}
	HS::Bench::PrintStage ("gtk");
	GtkWidget* window = gtk_window_new (GTK_WINDOW_TOPLEVEL);
	gtk_window_set_default_size (GTK_WINDOW (window), 1280, 800);
	GtkWidget* view = webkit_web_view_new ();
	gtk_container_add (GTK_CONTAINER (window), view);
	g_signal_connect (view, "load-changed", G_CALLBACK (LoadChanged), nullptr);
	std::string document = std::string ("<!doctype html><html><head><meta charset=\"utf-8\"><title>Blank</title></head>"
										"<body>") +
						   HS::Bench::PaintStampScript + "</body></html>";
	HS::Bench::PrintStage ("dialog");
	if (argc > 1) {
		gchar* address = g_filename_to_uri (argv[1], nullptr, nullptr);
		if (address == nullptr) {
			std::fprintf (stderr, "ColdStartBlankWindow: %s is not an absolute file name\n", argv[1]);
			return 1;
		}
		webkit_web_view_load_uri (WEBKIT_WEB_VIEW (view), address);
		g_free (address);
	} else
		webkit_web_view_load_html (WEBKIT_WEB_VIEW (view), document.c_str (), "file:///");
	gtk_widget_show_all (window);
	HS::Bench::PrintStage ("presented");
	g_timeout_add_seconds (30, GiveUp, nullptr);
	gtk_main ();
	gtk_widget_destroy (window);
	return status;
}
