#pragma once

#include <exception>
#include <string>

namespace KR {

// Root of the library's exception family; what() is the UTF-8 message.
class GeneralException : public std::exception {
public:
	explicit GeneralException (std::string message);

	const char* what () const noexcept override;

private:
	std::string message;
};

// Use of an empty reference.
class NullReferenceException : public GeneralException {
public:
	NullReferenceException ();
};

// A lookup of something that is not there (a missing key, a wrong kind of value).
class IllegalReferenceException : public GeneralException {
public:
	IllegalReferenceException ();
	explicit IllegalReferenceException (std::string message);
};

// An index outside a container.
class IndexOutOfRangeException : public GeneralException {
public:
	IndexOutOfRangeException ();
};

// An argument the operation cannot work with.
class IllegalArgumentException : public GeneralException {
public:
	explicit IllegalArgumentException (std::string message);
};

}
