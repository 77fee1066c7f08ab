/*
 * Carries a sample project as four texts, set at construction and replaced only by assigning
 * another record.
 */
#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"

namespace HS {

// One sample project the host holds; the size is kept as decimal text.
class HS_EXPORT SampleProject final {
public:
	// The size arrives as a number and is converted once; if that fails, Size () returns an empty
	// text.
	SampleProject (const KR::UniString& title, const KR::UniString& path, const KR::UniString& thumbnail,
				   unsigned long long size);
	SampleProject (const SampleProject&);
	SampleProject (SampleProject&&) noexcept;
	SampleProject& operator= (const SampleProject&);
	SampleProject& operator= (SampleProject&&) noexcept;
	~SampleProject ();

	// These return references into the object, so they are valid only while it lives.
	const KR::UniString& Title () const { return title; }
	const KR::UniString& Path () const { return path; }
	const KR::UniString& Thumbnail () const { return thumbnail; }
	const KR::UniString& Size () const { return size; }

private:
	KR::UniString title;
	KR::UniString path;
	KR::UniString thumbnail;
	KR::UniString size;
};

}
