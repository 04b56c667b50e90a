#pragma once

#include <string>
#include <vector>

namespace tarnwick::engine {
class DataCatalog;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Makes every raid that any area can play (the first 10,000 seeds of an area that has more), and returns a line for
/// each one that cannot be generated, cannot be won along its path, is too large to show, or can hold an HP outside 1
/// to LARGEST_HP. The catalog must have loaded without errors. It reseeds the shared generator.
std::vector<std::string> CheckEveryRaid(const engine::DataCatalog& catalog);

} // namespace tarnwick::vyk
