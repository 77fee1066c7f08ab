#pragma once

#include "KR/Types.hpp"
#include "WK/Item.hpp"

namespace WK {

// A horizontal bar that fills from its minimum (0) to its maximum (100) value.
class ProgressBar final : public Item {
public:
	ProgressBar (const Panel& panel, short index);

	// A value outside the range is clamped to it.
	void SetValue (KR::Int32 value);
	KR::Int32 GetValue () const;
	void SetRange (KR::Int32 minValue, KR::Int32 maxValue);
	KR::Int32 GetMin () const;
	KR::Int32 GetMax () const;
};

}
