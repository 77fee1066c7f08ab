#pragma once

#include "Model/IProductDescriptor.hpp"
#include "Support/Fakes/Journal.hpp"

#include <vector>

namespace HS::Testing {

// Shows everything unless told otherwise, and records which accordions were asked for; with a
// journal it notes its destruction there.
class RecordingProductDescriptor final : public IProductDescriptor {
public:
	RecordingProductDescriptor () = default;
	explicit RecordingProductDescriptor (Journal& journal) : journal (&journal) {}
	~RecordingProductDescriptor () override { Note (journal, "~ProductDescriptor"); }

	bool IsNewProjectButtonVisible () const override { return newProjectButton; }
	bool IsOpenProjectButtonVisible () const override { return openProjectButton; }
	bool IsSidePanelVisible () const override { return sidePanel; }
	bool IsAccordionVisible (Accordion accordion) const override
	{
		askedAccordions.push_back (accordion);
		return sampleAccordion;
	}

	bool newProjectButton = true;
	bool openProjectButton = true;
	bool sidePanel = true;
	bool sampleAccordion = true;
	mutable std::vector<Accordion> askedAccordions;

private:
	Journal* journal = nullptr;
};

}
