#include "UserInterface/WebAppPage.hpp"

#include "FL/File.hpp"
#include "FL/Folder.hpp"
#include "FL/Location.hpp"
#include "KR/Assert.hpp"
#include "KR/HashSet.hpp"
#include "KR/MemoryHandle.hpp"
#include "LD/Resources.hpp"
#include "UserInterface/WebAppPolicy.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WB/Object.hpp"
#include "WK/BrowserKeyboardEventArg.hpp"

#include <string>
#include <utility>

namespace HS::UI {

namespace {

constexpr KR::Int32 WebAppResourceId = 20000;
constexpr KR::Int32 FirstFunctionKey = -30;
constexpr KR::Int32 LastFunctionKey = -16;

// The embedded document as text; empty when the resource is missing.
KR::UniString LoadWebApp ()
{
	MHHandle handle = LDLoadResource (LD::DataType, HomeScreenDialogDecorator::GetLibResModule (), WebAppResourceId);
	if (handle == nullptr)
		return {};
	KR::UniString text (static_cast<const char*> (MHGetPointer (handle)), MHGetHandleSize (handle),
						KR::CodePage::Default);
	MHKillHandle (handle);
	return text;
}

void Warn (const KR::ErrorStatus& status)
{
	if (!status.IsOK ())
		KR_WARNING (status.GetErrorMessage ().ToCString ());
}

// Writes the document, replacing what the file held. A failure is reported, not fatal: the page
// still loads the address, and an earlier copy of the file shows.
FL::Location WriteWorkingFile (const FL::Location& folderLocation, const KR::UniString& document)
{
	FL::Folder folder (folderLocation);
	FL::File file (folder, FL::Name ("WebApp.html"));
	if (!folder.IsValid ()) {
		Warn (folder.GetStatus ());
		return file.GetLocation ();
	}
	std::string bytes = document.ToCStr (KR::CodePage::Default);
	KR::ErrorStatus status = file.GetStatus ();
	if (status.IsOK ())
		status = file.Open (FL::File::OpenMode::WriteEmpty);
	if (status.IsOK ())
		status = file.WriteBin (bytes.data (), bytes.size ());
	if (status.IsOK ())
		status = file.Close ();
	Warn (status);
	return file.GetLocation ();
}

}

WebAppPage::WebAppPage (const WK::TabControl& tabControl, short tabItem, StartPage startPage,
						const ISpecFolderGetter& specFolderGetter,
						std::vector<std::unique_ptr<IHostAppExtension>> extensionList) :
	WK::TabPage (tabControl, tabItem, HomeScreenDialogDecorator::GetLibResModule (), TemplateId,
				 HomeScreenDialogDecorator::GetLibResModule ()),
	browser (*this, 1, WebAppContentSecurityPolicy (CurrentContentServerAddress ().ToUtf8 ())),
	extensions (browser, std::move (extensionList)),
	specFolderGetter (specFolderGetter)
{
	AutoResizeHelper (browser);

	FL::Location folder = this->specFolderGetter.GetSpecFolder ();
	folder.AppendToLocal (FL::Name ("HomeScreenWebApp"));
	FL::Location file = WriteWorkingFile (folder, LoadWebApp ());

	// The platform's file URI (percent-encoded), so that a folder name holding a blank, "#", "%"
	// or "?" still names the file; the route follows as the fragment.
	KR::UniString url = file.ToFileUri () + GetRoute (startPage);

	browser.RegisterScriptObject (extensions.CreateHostAppObject ());
	browser.LoadUrl (url);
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
		case Shift:
			return Result::PassToPage;
		default:
			return Result::KeepFromPage;
	}
}

}
