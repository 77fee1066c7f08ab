/*
 * Wraps a std::vector so that a bad index raises an exception of this library. Element access and
 * Delete share one check, and Insert has a looser one; both run before an iterator is formed.
 * Iteration goes straight to the vector, so its rules on invalidated iterators hold when items are
 * added or removed during a loop.
 */
#pragma once

#include "KR/Exceptions.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace KR {

// A growable array with checked element access: an index outside it throws
// KR::IndexOutOfRangeException instead of reading past the end.
template <class T> class Array final {
public:
	Array () = default;
	Array (std::initializer_list<T> items) : items (items) {}

	std::size_t GetSize () const { return items.size (); }
	bool IsEmpty () const { return items.empty (); }

	T& operator[] (std::size_t index) { return items.at (Checked (index)); }
	const T& operator[] (std::size_t index) const { return items.at (Checked (index)); }
	// On an empty array the subtraction wraps round to the largest std::size_t, which the check
	// rejects, so this throws too.
	const T& GetLast () const { return (*this)[items.size () - 1]; }

	void Push (const T& item) { items.push_back (item); }
	void Push (T&& item) { items.push_back (std::move (item)); }
	// The item is taken by value, so an element of this same array can be passed although the
	// insertion shifts the elements.
	void Insert (std::size_t index, T item)
	{
		items.insert (items.begin () + static_cast<std::ptrdiff_t> (CheckedInsert (index)), std::move (item));
	}
	void Delete (std::size_t index) { items.erase (items.begin () + static_cast<std::ptrdiff_t> (Checked (index))); }
	void Clear () { items.clear (); }
	// Room for this many items without growing again.
	void Reserve (std::size_t count) { items.reserve (count); }
	bool Contains (const T& item) const { return std::find (items.begin (), items.end (), item) != items.end (); }

	auto begin () { return items.begin (); }
	auto end () { return items.end (); }
	auto begin () const { return items.begin (); }
	auto end () const { return items.end (); }

	friend bool operator== (const Array&, const Array&) = default;

private:
	std::size_t Checked (std::size_t index) const
	{
		if (index >= items.size ())
			throw IndexOutOfRangeException ();
		return index;
	}
	std::size_t CheckedInsert (std::size_t index) const
	{
		// The position just past the last item is allowed and appends: with 3 items, 3 is accepted
		// and 4 throws.
		if (index > items.size ())
			throw IndexOutOfRangeException ();
		return index;
	}

	std::vector<T> items;
};

}
