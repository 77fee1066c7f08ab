#include "UserInterface/WebAppPage.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/Folder.hpp"
#include "FL/Location.hpp"
#include "KR/Assert.hpp"
#include "KR/HashSet.hpp"
#include "KR/MemoryHandle.hpp"
#include "LD/Resources.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "ResourceIds.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "UserInterface/WebAppPolicy.hpp"
#include "WB/Object.hpp"
#include "WK/BrowserFolders.hpp"
#include "WK/BrowserKeyboardEventArg.hpp"
#include "WebApp/GeneralExtension.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>

namespace HS::UI {

namespace {

constexpr KR::Int32 WebAppResourceId = 20000;
constexpr KR::Int32 FirstFunctionKey = -30;
constexpr KR::Int32 LastFunctionKey = -16;

// The embedded document's bytes; empty when the resource is missing.
std::string LoadWebApp ()
{
	MHHandle handle = LDLoadResource (LD::DataType, HomeScreenDialogDecorator::GetLibResModule (), WebAppResourceId);
	if (handle == nullptr)
		return {};
	std::string bytes (static_cast<const char*> (MHGetPointer (handle)), MHGetHandleSize (handle));
	MHKillHandle (handle);
	return bytes;
}

void Warn (const KR::ErrorStatus& status)
{
	if (!status.IsOK ())
		KR_WARNING (status.GetErrorMessage ());
}

// Writes the document, replacing what the file held, in one step: the views of other pages may be
// loading the same file. A failure is reported, not fatal: the page still loads the address, and
// an earlier copy of the file shows. The pages of a window share the file: once this process has
// written it and it is still there, the next page does not write it again while the user waits.
FL::Location WriteWorkingFile (const FL::Location& folderLocation)
{
	static std::map<std::filesystem::path, std::uintmax_t> written;
	FL::Folder folder (folderLocation);
	FL::Location file (folderLocation, FL::Name ("WebApp.html"));
	if (!folder.IsValid ()) {
		Warn (folder.GetStatus ());
		return file;
	}
	std::error_code error;
	auto found = written.find (file.GetPath ());
	if (found != written.end () && std::filesystem::file_size (file.GetPath (), error) == found->second && !error)
		return file;
	std::string document = LoadWebApp ();
	KR::ErrorStatus status = FL::WriteFileAtomically (file, document);
	Warn (status);
	if (status.IsOK ())
		written[file.GetPath ()] = document.size ();
	else
		written.erase (file.GetPath ());
	return file;
}

// The working file below the host's spec folder; a relative folder is taken from the current
// folder, since a file URI needs an absolute path.
FL::Location PrepareWorkingFile (const ISpecFolderGetter& specFolderGetter)
{
	FL::Location folder = specFolderGetter.GetSpecFolder ();
	if (!folder.IsEmpty () && !folder.GetPath ().is_absolute ()) {
		std::error_code error;
		std::filesystem::path absolute = std::filesystem::absolute (folder.GetPath (), error);
		if (!error)
			folder = FL::Location (absolute);
	}
	folder.AppendToLocal (FL::Name ("HomeScreenWebApp"));
	FL::Location file = WriteWorkingFile (folder);
	WK::AllowBrowserReading (folder.GetPath ());
	return file;
}

}

WebAppPage::WebAppPage (const WK::TabControl& tabControl, short tabItem, StartPage startPage,
						const ISpecFolderGetter& specFolderGetter,
						std::vector<std::unique_ptr<IHostAppExtension>> extensionList) :
	WK::TabPage (tabControl, tabItem, HomeScreenDialogDecorator::GetLibResModule (), Dialogs::WebAppPage,
				 HomeScreenDialogDecorator::GetLibResModule ()),
	workingFile (PrepareWorkingFile (specFolderGetter)),
	browser (*this, WebAppPageItems::Browser, WebAppContentSecurityPolicy (CurrentContentServerAddress ().ToUtf8 ())),
	extensions (browser, std::move (extensionList)), specFolderGetter (specFolderGetter)
{
	AutoResizeHelper (browser);

	// The platform's file URI (percent-encoded), so that a folder name holding a blank, "#", "%"
	// or "?" still names the file; the route follows as the fragment.
	KR::UniString fileUri = workingFile.ToFileUri ();

	browser.RegisterScriptObject (extensions.CreateHostAppObject ());
	// The shell sets this once the host has answered its first questions. On a hidden tab page the
	// load waits until the page is first shown.
	browser.SetBootedFlag ("isInitialized");
	if (fileUri.IsEmpty ())
		KR_WARNING ("the web app cannot be loaded from \"%T\"", workingFile.ToDisplayText ());
	else
		browser.LoadUrl (fileUri + GetRoute (startPage));
	browser.AppendKeyboardEventHook (FilterKey);
}

WebAppPage::~WebAppPage () = default;

const char* WebAppPage::GetRoute (StartPage startPage)
{
	switch (startPage) {
		case StartPage::Home: return "#/home";
		case StartPage::Learn: return "#/learn";
		case StartPage::News: return "#/news";
		case StartPage::Recent: return "#/recent";
	}
	return "#/home";
}

WK::BrowserBase::KeyEventResult WebAppPage::FilterKey (const WK::BrowserBase& /*browser*/,
													   const WK::BrowserKeyboardEventArg& key)
{
	using Result = WK::BrowserBase::KeyEventResult;
	constexpr KR::UInt32 Ctrl = WK::BrowserKeyboardEventArg::CtrlModifier;
	constexpr KR::UInt32 Shift = WK::BrowserKeyboardEventArg::ShiftModifier;

	if (key.specialKey != 0)
		return key.specialKey >= FirstFunctionKey && key.specialKey <= LastFunctionKey ? Result::KeepFromPage
																					   : Result::PassToPage;
	switch (key.modifiers) {
		case Ctrl: {
			// Select all, copy, paste, cut, redo, undo.
			const KR::HashSet<KR::UniChar> editing {U'a', U'A', U'c', U'C', U'v', U'V',
													U'x', U'X', U'y', U'Y', U'z', U'Z'};
			return editing.Contains (key.character) ? Result::PassToPage : Result::KeepFromPage;
		}
		case Ctrl | Shift:
			return key.character == U'z' || key.character == U'Z' ? Result::PassToPage : Result::KeepFromPage;
		case 0:
		case Shift: return Result::PassToPage;
		default: return Result::KeepFromPage;
	}
}

}
