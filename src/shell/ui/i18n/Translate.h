#pragma once

#include <string>
#include <vector>

namespace tarnwick::vyk {

/// The key's text in the running application's locale, with "{0}", "{1}", ... filled in; "[key]" when it has none.
std::string Translate(const std::string& key, const std::vector<std::string>& parameters = {});

} // namespace tarnwick::vyk
