#pragma once

#include "HomeScreenExport.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/UniString.hpp"

#include <utility>
#include <vector>

namespace HS {

// One recent project as the host lists it. Dates and sizes are kept as decimal text
// because every field travels to the web page as a string.
class HS_EXPORT RecentProject final {
public:
	using Metadata = std::pair<KR::UniString, KR::UniString>;

	// Note the order: last use comes fourth but is stored after the thumbnail (fifth).
	RecentProject (const KR::UniString& name, const KR::UniString& path, const KR::UniString& type, int lastUsed,
				   const KR::UniString& thumbnail, unsigned long long size, bool isRecovery, bool isMissing);
	RecentProject (const RecentProject&);
	RecentProject (RecentProject&&) noexcept;
	RecentProject& operator= (const RecentProject&);
	RecentProject& operator= (RecentProject&&) noexcept;
	~RecentProject ();

	const KR::UniString& Name () const { return name; }
	const KR::UniString& Path () const { return path; }
	const KR::UniString& Type () const { return type; }
	const KR::UniString& Thumbnail () const { return thumbnail; }
	const KR::UniString& LastUsedDate () const { return lastUsedDate; }
	const KR::UniString& Size () const { return size; }
	bool IsRecovery () const { return isRecovery; }
	bool IsMissing () const { return isMissing; }

	void AddMetadata (const Metadata& entry);
	void AddPlanImage (const KR::UniString& image);
	void EnumerateMetadata (KR::FunctionRef<void (const Metadata&)> callback) const;
	void EnumeratePlanImages (KR::FunctionRef<void (const KR::UniString&)> callback) const;

private:
	KR::UniString name;
	KR::UniString path;
	KR::UniString type;
	KR::UniString thumbnail;
	KR::UniString lastUsedDate;
	KR::UniString size;
	bool isRecovery;
	bool isMissing;
	std::vector<Metadata> metadata;
	std::vector<KR::UniString> planImages;
};

}
