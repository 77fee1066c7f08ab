/*
 * Declares the yes/no questions that decide which parts of the pages a product shows. The queries
 * are const and take no page state.
 */
#pragma once

#include "HomeScreenExport.hpp"
#include <cstdint>

namespace HS {

// What the product shows on the web pages.
class HS_EXPORT IProductDescriptor {
public:
	IProductDescriptor () = default;
	IProductDescriptor (const IProductDescriptor&) = default;
	IProductDescriptor& operator= (const IProductDescriptor&) = default;
	virtual ~IProductDescriptor ();

	// The values are explicit and the type is 32 bits wide, so reordering names cannot renumber
	// them.
	enum class Accordion : std::int32_t {
		SampleProjects = 0
	};

	virtual bool IsNewProjectButtonVisible () const = 0;
	virtual bool IsOpenProjectButtonVisible () const = 0;
	virtual bool IsSidePanelVisible () const = 0;
	virtual bool IsAccordionVisible (Accordion accordion) const = 0;
};

}
