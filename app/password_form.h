#pragma once
// The stored form of the HTTP report channel's password (settings key HTTPPass): sealed for the
// current Windows user by the system's data protection service and written as "{PWP1}" followed
// by the Base64 text of the sealed bytes. A value without that mark is the older form, the
// Base64 text of the plain password; it is still read, and the next write replaces it.
//
// The password is never written in the clear: when it cannot be sealed, nothing is written.

#include <string>

inline constexpr char kSealedPasswordMark[] = "{PWP1}";

// The plain password of a stored value; "" when the value is empty or is a seal this user
// cannot open.
std::string DecodeStoredPassword(const std::string& stored);

// The stored form of a password; "" for the empty password. Throws ProgramError when the
// system refuses to seal it.
std::string EncodeStoredPassword(const std::string& plain);
