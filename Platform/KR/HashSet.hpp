/*
 * Wraps std::unordered_set so that adding and deleting tell whether the set changed. Values that
 * compare equal must hash equally; iteration follows no set order, and adding may invalidate
 * iterators.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_set>

namespace KR {

// A set of distinct values.
template <class T, class Hash = std::hash<T>> class HashSet final {
public:
	HashSet () = default;
	// A value repeated in the list is kept once.
	HashSet (std::initializer_list<T> values) : set (values) {}

	std::size_t GetSize () const { return set.size (); }
	bool IsEmpty () const { return set.empty (); }
	bool Contains (const T& value) const { return set.find (value) != set.end (); }
	// Tells whether the value was new.
	bool Add (const T& value) { return set.insert (value).second; }
	bool Delete (const T& value) { return set.erase (value) > 0; }
	void Clear () { set.clear (); }

	auto begin () const { return set.begin (); }
	auto end () const { return set.end (); }

private:
	std::unordered_set<T, Hash> set;
};

}
