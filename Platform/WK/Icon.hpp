#pragma once

namespace WK {

// An icon of a resource module, named by its id. The default icon names none.
class Icon final {
public:
	Icon () = default;
	Icon (long long resourceModule, int iconId) : module (resourceModule), id (iconId) {}

	long long Module () const { return module; }
	int Id () const { return id; }
	bool IsEmpty () const { return module == 0 && id == 0; }

	friend bool operator== (const Icon&, const Icon&) = default;

private:
	long long module = 0;
	int id = 0;
};

}
