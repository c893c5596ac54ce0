// The addresses and identifiers of the included file "settings/addresses.ini".
#pragma once

#include <string>
#include <string_view>

namespace app {

/// Empty when the file does not name it.
std::string address(std::string_view section, std::string_view key);

/// The store page of this edition.
std::string getUrlStore();

}  // namespace app
