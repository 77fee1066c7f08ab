#pragma once

#include <string>
#include <utility>
#include <vector>

namespace HS::Testing {

// One line per observed call or destruction, in order; the fakes of one test may share it.
using Journal = std::vector<std::string>;

// Notes a line in the journal, where the fake was given one.
inline void Note (Journal* journal, std::string line)
{
	if (journal != nullptr)
		journal->push_back (std::move (line));
}

}
