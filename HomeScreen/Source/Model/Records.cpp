/*
 * Builds the plain records that carry project data as text, converting numbers to decimal once, in
 * the constructors. After construction the scalar fields change only through assignment, while a
 * recent project's two lists grow through the Add methods and are read back through the Enumerate
 * methods. The readers hand out references into the record, so a caller that outlives the record
 * must copy what it reads.
 */
#include "Model/ProjectFile.hpp"
#include "Model/RecentProject.hpp"
#include "Model/SampleProject.hpp"

#include "KR/ValueToString.hpp"

namespace HS {

namespace {

// The decimal digits, or the empty text when the conversion fails.
template <class T> KR::UniString DecimalText (T value)
{
	char buffer[256];
	// An unsigned 64-bit number has at most 20 digits, so 256 characters are ample. A failed
	// conversion leaves the field empty and raises no error.
	if (!KR::valuetostr (buffer, sizeof buffer, value))
		return {};
	return KR::UniString (buffer);
}

}

// Inside the initialisers a name in parentheses is the parameter, not the member, so size
// (DecimalText (size)) converts the incoming number: 1536 is stored as the text "1536".
RecentProject::RecentProject (const KR::UniString& name, const KR::UniString& path, const KR::UniString& type,
							  int lastUsed, const KR::UniString& thumbnail, unsigned long long size, bool isRecovery,
							  bool isMissing) :
	name (name),
	path (path), type (type), thumbnail (thumbnail), lastUsedDate (DecimalText (lastUsed)), size (DecimalText (size)),
	isRecovery (isRecovery), isMissing (isMissing)
{
}

RecentProject::RecentProject (const RecentProject&) = default;
RecentProject::RecentProject (RecentProject&&) noexcept = default;
RecentProject& RecentProject::operator= (const RecentProject&) = default;
RecentProject& RecentProject::operator= (RecentProject&&) noexcept = default;
RecentProject::~RecentProject () = default;

void RecentProject::AddMetadata (const Metadata& entry)
{
	metadata.push_back (entry);
}

void RecentProject::AddPlanImage (const KR::UniString& image)
{
	planImages.push_back (image);
}

// Runs the callback before returning, once per entry in the order of adding, duplicates included.
// The callback must not add metadata to the same record, since growing the vector invalidates this
// loop.
void RecentProject::EnumerateMetadata (KR::FunctionRef<void (const Metadata&)> callback) const
{
	for (const Metadata& entry : metadata)
		callback (entry);
}

void RecentProject::EnumeratePlanImages (KR::FunctionRef<void (const KR::UniString&)> callback) const
{
	for (const KR::UniString& image : planImages)
		callback (image);
}

SampleProject::SampleProject (const KR::UniString& title, const KR::UniString& path, const KR::UniString& thumbnail,
							  unsigned long long size) :
	title (title),
	path (path), thumbnail (thumbnail), size (DecimalText (size))
{
}

SampleProject::SampleProject (const SampleProject&) = default;
SampleProject::SampleProject (SampleProject&&) noexcept = default;
SampleProject& SampleProject::operator= (const SampleProject&) = default;
SampleProject& SampleProject::operator= (SampleProject&&) noexcept = default;
SampleProject::~SampleProject () = default;

ProjectFile::ProjectFile (bool isRecovery, const FL::Location& path) : isRecovery (isRecovery), path (path)
{
}

ProjectFile::ProjectFile (const ProjectFile&) = default;
ProjectFile::ProjectFile (ProjectFile&&) noexcept = default;
ProjectFile& ProjectFile::operator= (const ProjectFile&) = default;
ProjectFile& ProjectFile::operator= (ProjectFile&&) noexcept = default;
ProjectFile::~ProjectFile () = default;

}
