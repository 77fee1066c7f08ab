/*
 * Declares a getter and a setter for opening options that are named by an enum, so both share one
 * pair of methods.
 */
#pragma once

#include "HomeScreenExport.hpp"
#include <cstdint>

namespace HS {

// Two yes/no options of how recent projects are opened.
class HS_EXPORT IRecentProjectOpeningStrategy {
public:
	IRecentProjectOpeningStrategy () = default;
	IRecentProjectOpeningStrategy (const IRecentProjectOpeningStrategy&) = default;
	IRecentProjectOpeningStrategy& operator= (const IRecentProjectOpeningStrategy&) = default;
	virtual ~IRecentProjectOpeningStrategy ();

	// These are separate options and not bit flags: each call reads or sets exactly one.
	enum class ProjectOpeningOption : std::int32_t {
		Legacy = 0,
		Archive = 1
	};

	virtual bool GetOption (ProjectOpeningOption option) const = 0;
	virtual void SetOption (ProjectOpeningOption option, bool enabled) = 0;
};

}
