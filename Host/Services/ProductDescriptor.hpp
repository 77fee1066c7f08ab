#pragma once

#include "Model/IProductDescriptor.hpp"

#include <filesystem>

namespace Host {

// What the product shows, read once from the host's configuration file (a key file, section
// "Product"); a missing file or key shows the part.
class ProductDescriptor final : public HS::IProductDescriptor {
public:
	explicit ProductDescriptor (const std::filesystem::path& configurationFile);

	bool IsNewProjectButtonVisible () const override { return newProjectButton; }
	bool IsOpenProjectButtonVisible () const override { return openProjectButton; }
	bool IsSidePanelVisible () const override { return sidePanel; }
	bool IsAccordionVisible (Accordion accordion) const override;

private:
	bool newProjectButton = true;
	bool openProjectButton = true;
	bool sidePanel = true;
	bool sampleProjectsAccordion = true;
};

}
