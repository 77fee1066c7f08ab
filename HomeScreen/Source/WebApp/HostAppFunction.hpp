#pragma once

#include "KR/Ref.hpp"
#include "WB/Array.hpp"
#include "WB/Base.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WebApp/HostFunctions.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace HS {

// One row of an extension's function table: the script name and the member function behind it.
template <class Extension> class HostAppFunction final {
public:
	using Method = KR::Ref<WB::Base> (Extension::*) (KR::Ref<WB::Base>);
	using ConstMethod = KR::Ref<WB::Base> (Extension::*) (KR::Ref<WB::Base>) const;

	constexpr HostAppFunction (const HostFunctions::Declared& declared, Method method) :
		name (declared.name), method (method)
	{
	}
	constexpr HostAppFunction (const HostFunctions::Declared& declared, ConstMethod method) :
		name (declared.name), constMethod (method)
	{
	}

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

// The items of a call's argument array, at least as many as the function's declaration requires;
// fewer are refused before any is read.
inline const KR::Array<KR::Ref<WB::Base>>& DeclaredArguments (const KR::Ref<WB::Base>& arguments,
															  const HostFunctions::Declared& declared)
{
	const KR::Array<KR::Ref<WB::Base>>& items = WB::As<WB::Array> (arguments).GetItemArray ();
	if (items.GetSize () < declared.requiredArguments)
		throw std::logic_error ("Invalid " + std::string (declared.name) + " parameters: " +
								std::to_string (declared.requiredArguments) + " arguments are needed!");
	return items;
}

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
