#pragma once

#include "KR/Ref.hpp"
#include "WB/Base.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"

#include <cstddef>

namespace HS {

// One row of an extension's function table: the script name and the member function behind it.
template <class Extension> class HostAppFunction final {
public:
	using Method = KR::Ref<WB::Base> (Extension::*) (KR::Ref<WB::Base>);
	using ConstMethod = KR::Ref<WB::Base> (Extension::*) (KR::Ref<WB::Base>) const;

	constexpr HostAppFunction (const char* name, Method method) : name (name), method (method) {}
	constexpr HostAppFunction (const char* name, ConstMethod method) : name (name), constMethod (method) {}

	const char* GetName () const { return name; }

	// The script function calling the member on the extension, which must outlive it.
	KR::Ref<WB::Function> Bind (Extension& extension) const
	{
		if (method != nullptr)
			return WB::Function::Bind (name, extension, method);
		return WB::Function::Bind (name, static_cast<const Extension&> (extension), constMethod);
	}

private:
	const char* name;
	Method method = nullptr;
	ConstMethod constMethod = nullptr;
};

// Adds the table's functions to hostApp in table order, bound to the extension. Every row
// reaches through hostApp, so an empty one throws KR::NullReferenceException at the first.
template <class Extension, std::size_t Count>
void AddHostAppFunctions (const KR::Ref<WB::Object>& hostApp, Extension& extension,
						  const HostAppFunction<Extension> (&functions)[Count])
{
	for (const HostAppFunction<Extension>& function : functions)
		hostApp->AddItem (function.GetName (), function.Bind (extension));
}

}
