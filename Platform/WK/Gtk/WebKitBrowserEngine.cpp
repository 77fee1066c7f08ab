/*
 * Drives one WebKitGTK view for a dialog: it loads the host's document, gives the page the host's
 * functions and watches over the web process. Calls from the page arrive as text messages, are
 * checked against the document the view shows, run on the host object, and the answer goes back as
 * text that settles a Promise. The document's address and the committed flag are the shared state:
 * navigation, script execution, host calls and boot reports are all judged by them. Script objects
 * and the boot flag are injected when a document starts, so they must be registered before the
 * load that needs them. The view itself is made late, by the first load or by the context when it
 * is idle, whichever comes first.
 */
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"
#include "KRUtils/Browser.hpp"
#include "WB/Array.hpp"
#include "WB/Function.hpp"
#include "WB/Json.hpp"
#include "WB/Object.hpp"
#include "WB/ScriptCall.hpp"
#include "WB/Value.hpp"
#include "WK/Gtk/BrowserFocus.hpp"
#include "WK/Gtk/KeyMapping.hpp"
#include "WK/Gtk/ScreenReaderAnnouncer.hpp"
#include "WK/Gtk/WebEngineContext.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace WK::Gtk {

namespace {

using UserScriptHandle = KR::GLibHandle<WebKitUserScript, webkit_user_script_unref>;

// Crashes in a row without a finished load after which the engine stops reloading.
constexpr int MaxReloadsAfterCrash = 3;

// What tells one document from another: everything but the fragment (the route).
struct DocumentKey {
	// Scheme and host are stored in lower case, since neither is case sensitive in a URI; path and
	// query keep their case.
	std::string scheme;
	std::string host;
	// GLib reports -1 for an address that names no port, so the default here agrees with the
	// parsed value.
	int port = -1;
	std::string path;
	std::string query;

	// Compares member by member, so a field added to the key takes part in every document check
	// below.
	friend bool operator== (const DocumentKey&, const DocumentKey&) = default;
};

std::optional<DocumentKey> DocumentKeyOf (const char* uri)
{
	if (uri == nullptr)
		return std::nullopt;
	// Without the encoded flag GLib decodes percent escapes, so "/my%20page" is stored as "/my
	// page". LoadUrl relies on this when it uses the path as a folder on disk.
	KR::GUriHandle parsed (g_uri_parse (uri, G_URI_FLAGS_PARSE_RELAXED, nullptr));
	if (!parsed)
		return std::nullopt;
	// GLib returns null for a part that is missing, and a std::string must not be built from null.
	auto text = [] (const char* value) { return value != nullptr ? std::string (value) : std::string (); };
	auto lower = [] (const std::string& value) {
		KR::GCharHandle folded (g_ascii_strdown (value.c_str (), -1));
		return std::string (folded.Get ());
	};
	DocumentKey key;
	key.scheme = lower (text (g_uri_get_scheme (parsed.Get ())));
	key.host = lower (text (g_uri_get_host (parsed.Get ())));
	key.port = g_uri_get_port (parsed.Get ());
	key.path = text (g_uri_get_path (parsed.Get ()));
	key.query = text (g_uri_get_query (parsed.Get ()));
	if (key.scheme == "file" && key.host == "localhost")
		key.host.clear ();
	return key;
}

// The test behind navigation, host calls and script execution. An empty document matches nothing,
// so before the first LoadUrl no navigation is allowed as the host's own.
bool SameDocument (const char* uri, const KR::UniString& document)
{
	if (document.IsEmpty ())
		return false;
	std::optional<DocumentKey> left = DocumentKeyOf (uri);
	std::optional<DocumentKey> right = DocumentKeyOf (document.ToCString ());
	// Both sides must have parsed: two empty optionals would compare equal, and two unreadable
	// addresses would then pass for the same document.
	return left && right && *left == *right;
}

// A JavaScript string literal of the text (JSON escaping, U+2028 and U+2029 included).
std::string ScriptLiteral (const KR::UniString& text)
{
	// Names are pasted into script source, so they have to arrive quoted and escaped: a quote or
	// line break in a name stays inside the literal and does not end it.
	return WB::ToJsonText (KR::MakeRef<WB::Value> (text));
}

// Gives a JSON array such as ["open","close"], which is also a valid array literal in the script.
// Items that are not functions are skipped, so the page cannot see them. The list is a snapshot: a
// function added to the object after registration gets no counterpart in the page.
std::string FunctionNamesLiteral (const WB::Object& object)
{
	KR::Ref<WB::Array> names = KR::MakeRef<WB::Array> ();
	for (const auto& [name, item] : object.GetItemsInOrder ()) {
		if (WB::Is<WB::Function> (item))
			names->AddItem (KR::MakeRef<WB::Value> (name));
	}
	return WB::ToJsonText (names);
}

// Defines the object with exactly the host's function names. Each function posts one text, its
// name and a line break before the JSON of its arguments, and gets the result's JSON text back
// ("undefined" for none): plain texts cross between the processes fastest. Arguments that JSON
// cannot carry reject the call at once.
std::string HostObjectScript (const std::string& objectName, const std::string& handlerName,
							  const std::string& functionNames)
{
	// The object and handler names and the function list must already be script literals, because
	// they are inserted as they are. A call such as object.add (1, 2) posts "add", a line break
	// and "[1,2]"; AnswerCall splits it at the first line break. Serialised JSON has no raw line
	// breaks, so the arguments cannot shift that split. The object is frozen and its property is
	// not writable, so the page cannot swap the functions.
	return "(function () {\n"
		   "'use strict';\n"
		   "var handlers = window.webkit && window.webkit.messageHandlers;\n"
		   "var handler = handlers && handlers[" +
		   handlerName +
		   "];\n"
		   "if (!handler) { return; }\n"
		   "var post = handler.postMessage.bind (handler);\n"
		   "var asError = function (reason) { throw reason instanceof Error ? reason : new Error (String (reason)); "
		   "};\n"
		   "var decode = function (reply) { return reply === 'undefined' ? undefined : JSON.parse (reply); };\n"
		   "var object = {};\n"
		   "" +
		   functionNames +
		   ".forEach (function (name) {\n"
		   "  object[name] = function () {\n"
		   "    var args;\n"
		   "    try { args = JSON.stringify (Array.prototype.slice.call (arguments)); }\n"
		   "    catch (error) { return Promise.reject (new Error ('Undecodable arguments: ' + error.message)); }\n"
		   // Each character is at least one byte: what is longer is refused without copying it over.
		   "    if (args.length > " +
		   std::to_string (WB::MaxCallBytes) +
		   ") { return Promise.reject (new Error ('The call\\'s arguments are too large.')); }\n"
		   "    return post (name + '\\n' + args).then (decode, asError);\n"
		   "  };\n"
		   "});\n"
		   "Object.defineProperty (window, " +
		   objectName +
		   ", { value: Object.freeze (object), enumerable: true, "
		   "configurable: false, writable: false });\n"
		   "}) ();\n";
}

// javascript: URLs run as script rather than navigate, so the navigation policy never sees them;
// links (HTML and SVG) and forms that lead to them are refused in the document itself. The
// address is judged as the engine parses it (tabs, line breaks and leading control characters
// removed), not by its text. A document with a Content-Security-Policy refuses them anyway.
constexpr const char* ScriptLinkGuard =
	"(function () {\n"
	"var xlink = 'http://www.w3.org/1999/xlink';\n"
	"var runsScript = function (address) {\n"
	"  if (address === null || address === undefined) { return false; }\n"
	"  try { return new URL (String (address), document.baseURI).protocol === 'javascript:'; }\n"
	"  catch (error) { return false; }\n"
	"};\n"
	"var scriptLink = function (node) {\n"
	"  var link = node && node.closest ? node.closest ('a, area') : null;\n"
	"  if (!link) { return false; }\n"
	"  var address = link.getAttribute ('href');\n"
	"  if (address === null) { address = link.getAttributeNS (xlink, 'href'); }\n"
	"  return runsScript (address);\n"
	"};\n"
	"var isFrame = function (node) { return node instanceof HTMLIFrameElement || node instanceof HTMLFrameElement; };\n"
	// The page cannot put the originals back: the replacements are neither writable nor configurable.
	"var replace = function (owner, name, make) {\n"
	"  var original = owner[name];\n"
	"  Object.defineProperty (owner, name, { value: make (original), writable: false, configurable: false });\n"
	"};\n"
	"window.addEventListener ('click', function (event) {\n"
	"  if (scriptLink (event.target)) { event.preventDefault (); }\n"
	"}, true);\n"
	"window.addEventListener ('submit', function (event) {\n"
	"  var form = event.target;\n"
	"  var submitter = event.submitter;\n"
	"  var action = submitter && submitter.hasAttribute && submitter.hasAttribute ('formaction')\n"
	"    ? submitter.getAttribute ('formaction') : form && form.getAttribute ? form.getAttribute ('action') : null;\n"
	"  if (runsScript (action)) { event.preventDefault (); }\n"
	"}, true);\n"
	// A link outside the document is followed too, and its click never reaches the window.
	"replace (EventTarget.prototype, 'dispatchEvent', function (dispatch) {\n"
	"  return function (event) {\n"
	"    if (event && event.type === 'click' && scriptLink (this)) { return false; }\n"
	"    return dispatch.call (this, event);\n"
	"  };\n"
	"});\n"
	"replace (HTMLElement.prototype, 'click', function (click) {\n"
	"  return function () { if (!scriptLink (this)) { click.call (this); } };\n"
	"});\n"
	// submit () sends no submit event.
	"replace (HTMLFormElement.prototype, 'submit', function (submit) {\n"
	"  return function () { if (!runsScript (this.getAttribute ('action'))) { submit.call (this); } };\n"
	"});\n"
	// A frame's javascript: source runs in the frame, where the navigation policy never sees it.
	"[HTMLIFrameElement.prototype, HTMLFrameElement.prototype].forEach (function (prototype) {\n"
	"  var source = Object.getOwnPropertyDescriptor (prototype, 'src');\n"
	"  Object.defineProperty (prototype, 'src', { configurable: false, enumerable: source.enumerable,\n"
	"    get: source.get, set: function (value) { if (!runsScript (value)) { source.set.call (this, value); } } });\n"
	"});\n"
	"replace (Element.prototype, 'setAttribute', function (set) {\n"
	"  return function (name, value) {\n"
	"    if (isFrame (this) && String (name).toLowerCase () === 'src' && runsScript (value)) { return; }\n"
	"    return set.call (this, name, value);\n"
	"  };\n"
	"});\n"
	"replace (Element.prototype, 'setAttributeNS', function (set) {\n"
	"  return function (space, name, value) {\n"
	"    if (isFrame (this) && String (name).toLowerCase () === 'src' && runsScript (value)) { return; }\n"
	"    return set.call (this, space, name, value);\n"
	"  };\n"
	"});\n"
	// Markup brings frames without those: each is stopped before it is inserted.
	"var removeSource = Element.prototype.removeAttribute;\n"
	"var disarm = function (node) {\n"
	"  if (!node || !node.querySelectorAll) { return; }\n"
	"  var frames = isFrame (node) ? [node] : Array.prototype.slice.call (node.querySelectorAll ('iframe, frame'));\n"
	"  frames.forEach (function (frame) {\n"
	"    if (runsScript (frame.getAttribute ('src'))) { removeSource.call (frame, 'src'); }\n"
	"  });\n"
	"};\n"
	"[['appendChild', 0], ['insertBefore', 0], ['replaceChild', 0]].forEach (function (entry) {\n"
	"  replace (Node.prototype, entry[0], function (insert) {\n"
	"    return function () { disarm (arguments[entry[1]]); return insert.apply (this, arguments); };\n"
	"  });\n"
	"});\n"
	"['append', 'prepend', 'before', 'after', 'replaceWith'].forEach (function (name) {\n"
	"  [Element.prototype, Document.prototype, DocumentFragment.prototype, CharacterData.prototype].forEach (\n"
	"    function (owner) {\n"
	"      if (!Object.prototype.hasOwnProperty.call (owner, name)) { return; }\n"
	"      replace (owner, name, function (insert) {\n"
	"        return function () { Array.prototype.forEach.call (arguments, disarm); return insert.apply (this, "
	"arguments); };\n"
	"      });\n"
	"    });\n"
	"});\n"
	"['innerHTML', 'outerHTML'].forEach (function (name) {\n"
	"  var markup = Object.getOwnPropertyDescriptor (Element.prototype, name);\n"
	"  Object.defineProperty (Element.prototype, name, { configurable: false, enumerable: markup.enumerable,\n"
	"    get: markup.get, set: function (value) {\n"
	"      var parent = name === 'outerHTML' ? this.parentNode : this;\n"
	"      markup.set.call (this, value);\n"
	"      disarm (parent);\n"
	"    } });\n"
	"});\n"
	"replace (Element.prototype, 'insertAdjacentHTML', function (insert) {\n"
	"  return function () { var result = insert.apply (this, arguments); disarm (this.parentNode || this); return "
	"result; };\n"
	"});\n"
	"}) ();\n";

// Inserted after "handlers." in the script below and not as a quoted literal, so it has to remain
// a valid JavaScript identifier.
constexpr const char* BootedHandlerName = "homeScreenBooted";

// Turns the global into a property that tells the host when the document sets it to true.
std::string BootedFlagScript (const std::string& globalName)
{
	// The getter returns whatever was last stored, so the page can go on using the global as a
	// plain variable. Only the exact value true posts a message; 1 or "true" is just stored. Each
	// assignment of true posts again, so the receiver may hear more than one boot from a document.
	return "(function () {\n"
		   "'use strict';\n"
		   "var handlers = window.webkit && window.webkit.messageHandlers;\n"
		   "var handler = handlers && handlers." +
		   std::string (BootedHandlerName) +
		   ";\n"
		   "var value;\n"
		   "Object.defineProperty (window, " +
		   globalName +
		   ", { configurable: true, enumerable: true,\n"
		   "  get: function () { return value; },\n"
		   "  set: function (next) { value = next; if (next === true && handler) { handler.postMessage (''); } } });\n"
		   "}) ();\n";
}

// Gets no engine pointer, because the evaluation may end after the engine is gone. The destructor
// cancels what is still running, and that cancellation is an expected end, so it is not reported.
// The guard keeps a C++ exception from unwinding through GLib's C frames.
void ScriptFinished (GObject* source, GAsyncResult* result, gpointer)
{
	KR_GUARDED ("WebKitBrowserEngine::ExecuteScript", [&] {
		KR::GErrorHandle error;
		auto value = KR::GObjectHandle<JSCValue>::Adopt (
			webkit_web_view_evaluate_javascript_finish (WEBKIT_WEB_VIEW (source), result, error.Out ()));
		if (error && !g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_CANCELLED))
			KR_WARNING ("a script failed in the page: %T", error->message);
	});
}

}

// A registered script object and its message handler; the handler's signal holds a pointer to it.
struct WebKitBrowserEngine::ScriptObjectBinding {
	// A plain back pointer: the engine owns the binding and disconnects its signal before the
	// binding is freed.
	WebKitBrowserEngine* engine;
	KR::Ref<WB::Object> object;
	// Kept because the destructor needs the same name again to unregister the handler.
	std::string handlerName;
	KR::SignalConnection connection;
};

// Makes no view yet. The content manager exists from here on, so script objects and the boot flag
// can be registered before there is a view. The link guard is injected into all frames, while the
// host objects go to the top frame only.
WebKitBrowserEngine::WebKitBrowserEngine (std::shared_ptr<WebEngineContext> contextIn, const void* dialog,
										  const std::string& policy) :
	context (std::move (contextIn)),
	dialog (dialog), policy (policy)
{
	// Restarts asked for before this engine existed do not concern it; only a later change of the
	// counter marks a termination as intended.
	restartsSeen = context->GetRestarts ();
	contentManager = KR::GObjectHandle<WebKitUserContentManager>::Adopt (webkit_user_content_manager_new ());
	cancellable = KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ());

	UserScriptHandle guard (webkit_user_script_new (ScriptLinkGuard, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
													WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
	webkit_user_content_manager_add_script (contentManager.Get (), guard.Get ());
	// The context now holds a callback with a raw pointer to this engine, so the entry has to be
	// withdrawn when the view is made and, at the latest, in the destructor.
	context->AddPendingView (dialog, this, [this] { CreateView (); });
}

// Reached from LoadUrl and from the context's pending list, so a second call has to do nothing.
// The signal handlers are connected before anything is loaded, which lets the policy handler judge
// the first navigation too.
void WebKitBrowserEngine::CreateView ()
{
	if (view)
		return;
	context->RemovePendingView (this);
	view = context->CreateView (dialog, contentManager.Get (), policy);
	WebKitWebView* webView = view.Get ();
	connections.emplace_back (webView, "decide-policy", G_CALLBACK (OnDecidePolicy), this);
	connections.emplace_back (webView, "create", G_CALLBACK (OnCreate), this);
	connections.emplace_back (webView, "permission-request", G_CALLBACK (OnPermissionRequest), this);
	connections.emplace_back (webView, "context-menu", G_CALLBACK (OnContextMenu), this);
	connections.emplace_back (webView, "print", G_CALLBACK (OnPrint), this);
	connections.emplace_back (webView, "web-process-terminated", G_CALLBACK (OnWebProcessTerminated), this);
	connections.emplace_back (webView, "load-changed", G_CALLBACK (OnLoadChanged), this);
	connections.emplace_back (webView, "key-press-event", G_CALLBACK (OnKeyPress), this);
	focus = std::make_unique<BrowserFocus> (webView);
	announcer = std::make_unique<ScreenReaderAnnouncer> (GTK_WIDGET (webView));
	// Comes last, so the handler finds the view with its signals, focus helper and announcer in
	// place.
	if (viewCreated)
		viewCreated ();
}

// Only stores the handler: it runs for a view made after this call, not for one that exists
// already.
void WebKitBrowserEngine::SetViewCreatedHandler (std::function<void ()> handler)
{
	viewCreated = std::move (handler);
}

void WebKitBrowserEngine::Announce (const KR::UniString& text, bool assertive)
{
	// A view not made yet shows nothing that could have changed.
	if (announcer)
		announcer->Announce (text.ToUtf8 (), assertive);
}

// First stops everything that could still call back with a pointer to this engine: the idle
// reload, the pending view, running scripts and the view's signals. Only then are the message
// handlers and scripts taken off the content manager. The view member is still held while the
// context is told, so the pointer passed to it is valid.
WebKitBrowserEngine::~WebKitBrowserEngine ()
{
	// The idle callback holds a raw pointer to the engine. It resets the id to 0 when it runs, so
	// a source that has already ended is not removed a second time.
	if (reloadSource != 0)
		g_source_remove (reloadSource);
	context->RemovePendingView (this);
	g_cancellable_cancel (cancellable.Get ());
	connections.clear ();
	if (hasBootedFlag) {
		bootedConnection.Disconnect ();
		webkit_user_content_manager_unregister_script_message_handler (contentManager.Get (), BootedHandlerName);
	}
	for (const std::unique_ptr<ScriptObjectBinding>& binding : scriptObjects) {
		// Disconnected before the bindings are freed, since the signal's user data points straight
		// at the binding.
		binding->connection.Disconnect ();
		webkit_user_content_manager_unregister_script_message_handler (contentManager.Get (),
																	   binding->handlerName.c_str ());
	}
	webkit_user_content_manager_remove_all_scripts (contentManager.Get ());
	if (view)
		context->ViewDestroyed (dialog, view.Get ());
}

// The script is injected at document start, so the page sees the object only in documents loaded
// after this call. When the handler cannot be registered, nothing is kept and the page gets no
// object.
void WebKitBrowserEngine::RegisterScriptObject (const KR::Ref<WB::Object>& object)
{
	if (!KR_PRECOND (object != nullptr))
		return;
	auto binding = std::make_unique<ScriptObjectBinding> ();
	binding->engine = this;
	binding->object = object;
	// Numbered by the bindings kept so far: the first object gets "homeScreenHost0", the second
	// "homeScreenHost1". A failed registration adds no binding, so its number is used again.
	binding->handlerName = "homeScreenHost" + std::to_string (scriptObjects.size ());
	if (!webkit_user_content_manager_register_script_message_handler_with_reply (
			contentManager.Get (), binding->handlerName.c_str (), nullptr)) {
		KR_WARNING ("the script message handler cannot be registered");
		return;
	}
	// The part after "::" is the signal's detail, so each binding receives only the messages of
	// its own handler.
	std::string signal = "script-message-with-reply-received::" + binding->handlerName;
	binding->connection =
		KR::SignalConnection (contentManager.Get (), signal.c_str (), G_CALLBACK (OnScriptMessage), binding.get ());
	std::string source = HostObjectScript (ScriptLiteral (object->GetName ()), ScriptLiteral (binding->handlerName),
										   FunctionNamesLiteral (*object));
	UserScriptHandle script (webkit_user_script_new (source.c_str (), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
													 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
	webkit_user_content_manager_add_script (contentManager.Get (), script.Get ());
	// Moving the unique_ptr leaves the binding at its address, so the pointer given to the signal
	// stays valid, also when the vector grows.
	scriptObjects.push_back (std::move (binding));
}

void WebKitBrowserEngine::LoadUrl (const KR::UniString& url)
{
	// Has to be set before the load starts: DecidePolicy lets through only navigations to this
	// address and would refuse the host's own load otherwise.
	documentUrl = url;
	crashesSinceLoad = 0;
	if (std::optional<DocumentKey> key = DocumentKeyOf (url.ToCString ()); key && key->scheme == "file")
		context->AllowReading (std::filesystem::path (key->path).parent_path ());
	context->LoadStarting ();
	CreateView ();
	committed = false;
	webkit_web_view_load_uri (view.Get (), url.ToCString ());
}

void WebKitBrowserEngine::ExecuteScript (const KR::UniString& script)
{
	// Before the document is there a script would run in the empty start document, which the
	// document then takes over without its user scripts. Like a message before `onMessage` is
	// defined, it is lost.
	if (!ShowsDocument ())
		return;
	// The host wants no result, and one the engine cannot hand back (the Promise of an async
	// `onMessage`) would fail the evaluation: the script ends with undefined, so only a script
	// that throws is reported.
	std::string source = script.ToUtf8 () + "\n;void 0;";
	// The line break before the added statement matters: if the script ends in a // comment, the
	// comment would otherwise swallow it. The length is passed explicitly, so the text is not cut
	// at a NUL.
	webkit_web_view_evaluate_javascript (view.Get (), source.c_str (), static_cast<gssize> (source.size ()), nullptr,
										 nullptr, cancellable.Get (), ScriptFinished, nullptr);
}

// The first name wins; later calls and an empty name are ignored. Like the script objects, the
// property exists only in documents that start after this call.
void WebKitBrowserEngine::SetBootedFlag (const KR::UniString& globalName)
{
	if (hasBootedFlag || globalName.IsEmpty ())
		return;
	if (!webkit_user_content_manager_register_script_message_handler (contentManager.Get (), BootedHandlerName)) {
		KR_WARNING ("the boot message handler cannot be registered");
		return;
	}
	std::string signal = std::string ("script-message-received::") + BootedHandlerName;
	bootedConnection =
		KR::SignalConnection (contentManager.Get (), signal.c_str (), G_CALLBACK (OnBootedMessage), this);
	std::string source = BootedFlagScript (ScriptLiteral (globalName));
	UserScriptHandle script (webkit_user_script_new (source.c_str (), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
													 WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
	webkit_user_content_manager_add_script (contentManager.Get (), script.Get ());
	// Set only once everything is in place. After a failed registration it stays false, and
	// OnLoadChanged goes on reporting the boot when the load finishes.
	hasBootedFlag = true;
}

void WebKitBrowserEngine::OnBootedMessage (WebKitUserContentManager*, JSCValue*, gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	KR_GUARDED ("WebKitBrowserEngine::OnBootedMessage", [&] {
		// A message that arrives while another load is under way, or from another document, must
		// not count as the boot of the host's page.
		if (engine->ShowsDocument ()) {
			engine->ReportBooted ();
			engine->context->DialogBooted (engine->dialog);
		}
	});
}

// Reads the objects as they are now, in order of registration. Names are not merged, so two
// objects that both have "open" yield it twice.
std::vector<KR::UniString> WebKitBrowserEngine::GetFunctionNames () const
{
	std::vector<KR::UniString> names;
	for (const std::unique_ptr<ScriptObjectBinding>& binding : scriptObjects) {
		for (const auto& [name, item] : binding->object->GetItemsInOrder ()) {
			if (WB::Is<WB::Function> (item))
				names.push_back (name);
		}
	}
	return names;
}

// The address alone is not enough: WebKit already reports the new address while the old content is
// still in place, so the load must have been committed too. A change of the fragment keeps this
// true.
bool WebKitBrowserEngine::ShowsDocument () const
{
	return view && committed && SameDocument (webkit_web_view_get_uri (view.Get ()), documentUrl);
}

// Returns true when the decision has been made here, and false only for a response WebKit can
// display, which is left to its default. Navigation and new window requests are always decided
// here. A new window is refused even for the host's own document, because only a plain navigation
// action may be used.
bool WebKitBrowserEngine::DecidePolicy (WebKitPolicyDecision* decision, WebKitPolicyDecisionType type)
{
	if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
		// Nothing is downloaded or handed to other programs.
		auto* response = WEBKIT_RESPONSE_POLICY_DECISION (decision);
		if (!webkit_response_policy_decision_is_mime_type_supported (response)) {
			webkit_policy_decision_ignore (decision);
			return true;
		}
		return false;
	}
	auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION (decision);
	WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action (navigation);
	const char* uri = webkit_uri_request_get_uri (webkit_navigation_action_get_request (action));
	if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && SameDocument (uri, documentUrl)) {
		webkit_policy_decision_use (decision);
		return true;
	}
	webkit_policy_decision_ignore (decision);
	// A web link the user followed opens where web links belong; scripts open nothing.
	if (uri != nullptr && webkit_navigation_action_is_user_gesture (action) &&
		webkit_navigation_action_get_navigation_type (action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED)
		KRUtils::OpenWithDefaultBrowser (KR::UniString (uri));
	return true;
}

// Used for crashes and for intended restarts. With the limit at 3, the first, second and third
// crash in a row each load the page again and the fourth gives up; a finished load or a new
// LoadUrl starts the count afresh.
void WebKitBrowserEngine::ReloadAfterCrash ()
{
	if (documentUrl.IsEmpty ())
		return;
	if (crashesSinceLoad > MaxReloadsAfterCrash) {
		KR_WARNING ("the web process keeps dying; the page is not reloaded again");
		return;
	}
	// One reload is enough however many terminations are reported before the main loop gets to it.
	if (reloadSource != 0)
		return;
	// The load runs from the main loop, after the termination signal has returned. It reads the
	// address at that time, so a LoadUrl made in between is respected.
	reloadSource = g_idle_add (
		[] (gpointer data) -> gboolean {
			auto* engine = static_cast<WebKitBrowserEngine*> (data);
			engine->reloadSource = 0;
			KR_GUARDED ("WebKitBrowserEngine::ReloadAfterCrash", [&] {
				engine->context->LoadStarting ();
				engine->committed = false;
				webkit_web_view_load_uri (engine->view.Get (), engine->documentUrl.ToCString ());
			});
			return G_SOURCE_REMOVE;
		},
		this);
}

// Each path replies once, so the Promise in the page does not stay open. Calls are refused unless
// the host's document is showing, which keeps the host's functions from any other content.
void WebKitBrowserEngine::AnswerCall (const ScriptObjectBinding& binding, JSCValue* message,
									  WebKitScriptMessageReply* reply) const
{
	if (!ShowsDocument ()) {
		webkit_script_message_reply_return_error_message (reply, "The view does not show the host's document.");
		return;
	}
	if (!jsc_value_is_string (message)) {
		webkit_script_message_reply_return_error_message (reply, "Undecodable call.");
		return;
	}
	// Every byte of the message, with its length: read as a C string, a NUL would hide the rest.
	KR::GBytesHandle bytes (jsc_value_to_string_as_bytes (message));
	gsize size = 0;
	const char* data = bytes ? static_cast<const char*> (g_bytes_get_data (bytes.Get (), &size)) : nullptr;
	// Only a view into the bytes, which have to stay alive until the call below has returned.
	// Missing data becomes an empty text, which has no line break and is refused as undecodable.
	std::string_view call = data != nullptr ? std::string_view (data, size) : std::string_view ();
	std::size_t lineBreak = call.find ('\n');
	if (lineBreak == std::string_view::npos) {
		webkit_script_message_reply_return_error_message (reply, "Undecodable call.");
		return;
	}
	// For "add\n[1,2]" the line break is at 3: the name is "add" and the arguments are "[1,2]".
	WB::ScriptCallReply answer = WB::CallFromScript (
		*binding.object, KR::UniString (std::string (call.substr (0, lineBreak))), call.substr (lineBreak + 1));
	if (!answer.resolved) {
		webkit_script_message_reply_return_error_message (reply, answer.text.c_str ());
		return;
	}
	// The value has to belong to a JavaScript context, so it is made in the one the message came
	// from. The page's decode function turns the text back into a value.
	auto result = KR::GObjectHandle<JSCValue>::Adopt (
		jsc_value_new_string (jsc_value_get_context (message), answer.text.c_str ()));
	webkit_script_message_reply_return_value (reply, result.Get ());
}

gboolean WebKitBrowserEngine::OnScriptMessage (WebKitUserContentManager*, JSCValue* message,
											   WebKitScriptMessageReply* reply, gpointer data)
{
	auto* binding = static_cast<ScriptObjectBinding*> (data);
	bool answered = KR_GUARDED ("WebKitBrowserEngine::OnScriptMessage", [&] {
		binding->engine->AnswerCall (*binding, message, reply);
		return true;
	});
	// The body returns true whenever it completes, so false means that it failed. Replying here
	// rejects the page's Promise, which would otherwise wait for an answer.
	if (!answered)
		webkit_script_message_reply_return_error_message (reply, "The host failed to answer.");
	return TRUE;
}

gboolean WebKitBrowserEngine::OnDecidePolicy (WebKitWebView*, WebKitPolicyDecision* decision,
											  WebKitPolicyDecisionType type, gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	bool handled =
		KR_GUARDED ("WebKitBrowserEngine::DecidePolicy", [&] { return engine->DecidePolicy (decision, type); });
	// For a response, false is an ordinary answer and WebKit decides. For the other types
	// DecidePolicy returns true on each path, so false can only mean a failure.
	if (!handled && type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
		// Whatever went wrong, the view stays where it is.
		webkit_policy_decision_ignore (decision);
		return TRUE;
	}
	return handled ? TRUE : FALSE;
}

GtkWidget* WebKitBrowserEngine::OnCreate (WebKitWebView*, WebKitNavigationAction*, gpointer)
{
	// No view is offered for a window the page wants to open, so window.open opens nothing.
	return nullptr;
}

gboolean WebKitBrowserEngine::OnPermissionRequest (WebKitWebView*, WebKitPermissionRequest* request, gpointer)
{
	// Camera, location, notifications and the like are refused without asking the user. Returning
	// TRUE keeps WebKit's default handler out of it.
	webkit_permission_request_deny (request);
	return TRUE;
}

gboolean WebKitBrowserEngine::OnContextMenu (WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
											 gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	// The engine's own menu offers reloading and opening links elsewhere; only developers get it.
	return engine->context->GetSettings ().developerExtras ? FALSE : TRUE;
}

gboolean WebKitBrowserEngine::OnPrint (WebKitWebView*, WebKitPrintOperation*, gpointer)
{
	// TRUE marks the request as handled, so window.print () brings up no print dialog.
	return TRUE;
}

void WebKitBrowserEngine::OnWebProcessTerminated (WebKitWebView*, WebKitWebProcessTerminationReason reason,
												  gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	KR_GUARDED ("WebKitBrowserEngine::OnWebProcessTerminated", [&] {
		// Ended on purpose (a screen reader started): no crash, the page just loads again.
		if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API && engine->context->GetRestarts () != engine->restartsSeen) {
			// Remembering the count makes each restart excuse one termination. If the counter goes
			// from 0 to 1, this one is taken as intended; the next one with the counter still at 1
			// counts as a crash.
			engine->restartsSeen = engine->context->GetRestarts ();
			engine->ReloadAfterCrash ();
			return;
		}
		const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED				   ? "it crashed"
						  : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "it exceeded its memory limit"
																			   : "it was terminated";
		KR_WARNING ("the web process of %T died (%T); the page is loaded again", engine->documentUrl, why);
		++engine->webProcessTerminations;
		// Raised before the reload is asked for, since ReloadAfterCrash compares the count
		// including this crash.
		++engine->crashesSinceLoad;
		engine->ReloadAfterCrash ();
	});
}

// Keeps the committed flag that ShowsDocument reads: cleared when a load starts, so scripts and
// host calls are refused until the new document has taken over, and set on commit.
void WebKitBrowserEngine::OnLoadChanged (WebKitWebView*, WebKitLoadEvent event, gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	if (event == WEBKIT_LOAD_STARTED)
		engine->committed = false;
	else if (event == WEBKIT_LOAD_COMMITTED)
		engine->committed = true;
	else if (event == WEBKIT_LOAD_FINISHED) {
		engine->crashesSinceLoad = 0;
		// Without a flag of its own, a document has booted once it has loaded.
		if (!engine->hasBootedFlag && engine->ShowsDocument ())
			KR_GUARDED ("WebKitBrowserEngine::OnLoadChanged", [&] {
				engine->ReportBooted ();
				engine->context->DialogBooted (engine->dialog);
			});
	}
}

gboolean WebKitBrowserEngine::OnKeyPress (GtkWidget*, GdkEventKey* event, gpointer data)
{
	auto* engine = static_cast<WebKitBrowserEngine*> (data);
	// TRUE consumes the key, so the page does not get it. A key without a mapping, one the filter
	// does not claim, and a failure in the guarded body all give FALSE and leave the key to the
	// page.
	return KR_GUARDED (
		"WebKitBrowserEngine::OnKeyPress",
		[&] {
			std::optional<BrowserKeyboardEventArg> key = ToKeyboardEventArg (event->keyval, event->state);
			return key && engine->FilterKey (*key) ? TRUE : FALSE;
		},
		FALSE);
}

}
