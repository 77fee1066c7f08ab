#pragma once

#include "KR/Exceptions.hpp"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

namespace KR {

// Key to value map. Looking up a key that is not there throws KR::IllegalReferenceException.
template <class Key, class Value, class Hash = std::hash<Key>> class HashTable final {
public:
	std::size_t GetSize () const { return table.size (); }
	bool IsEmpty () const { return table.empty (); }
	bool ContainsKey (const Key& key) const { return table.find (key) != table.end (); }

	// Adds the pair unless the key is there already; tells whether it was added.
	bool Add (const Key& key, Value value) { return table.try_emplace (key, std::move (value)).second; }
	// Adds the pair or replaces the value of the key.
	void Put (const Key& key, Value value) { table.insert_or_assign (key, std::move (value)); }
	bool Delete (const Key& key) { return table.erase (key) > 0; }
	void Clear () { table.clear (); }

	Value& Get (const Key& key) { return Found (table, key); }
	const Value& Get (const Key& key) const { return Found (table, key); }
	Value& operator[] (const Key& key) { return Get (key); }
	const Value& operator[] (const Key& key) const { return Get (key); }

	// The value of the key, or nullptr.
	const Value* Find (const Key& key) const
	{
		auto it = table.find (key);
		return it != table.end () ? &it->second : nullptr;
	}

	void Enumerate (const std::function<void (const Key&, const Value&)>& callback) const
	{
		for (const auto& [key, value] : table)
			callback (key, value);
	}

	auto begin () const { return table.begin (); }
	auto end () const { return table.end (); }

private:
	template <class Map> static auto& Found (Map& map, const Key& key)
	{
		auto it = map.find (key);
		if (it == map.end ())
			throw IllegalReferenceException ();
		return it->second;
	}

	std::unordered_map<Key, Value, Hash> table;
};

}
