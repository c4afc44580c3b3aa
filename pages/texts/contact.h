// The program's author and his addresses, all fictitious. Every text that names them takes them from here.
#pragma once

#include <string>

namespace contact {

inline const std::string forename = "Barnaby";
inline const std::string surname = "Inkhorn";
inline const std::string name = forename + " " + surname;
inline const std::string town = "Neverfield";
inline const std::string state = "ZZ";
inline const std::string postal = "101 Nonesuch Road, " + town + ", " + state + " 00000";
inline const std::string email = "inkhorn@example.com";

} // namespace contact
