#pragma once

#include <string>
#include <vector>

namespace tarnwick::engine {
class DataCatalog;
struct Types;
} // namespace tarnwick::engine

namespace tarnwick::vyk {

/// Adds every class of data asset in this folder.
void RegisterConfigTypes(engine::Types& types);

/// A line for each entity that its storage lacks, which would cost the player the save, and for each price without
/// gold.
std::vector<std::string> CheckStoragesAndPrices(const engine::DataCatalog& catalog);

/// A line for each problem that no single asset can see, in a catalog that loaded without errors. It also demands the
/// pictures and templates that playing needs, so it is not for a catalog with drafts.
std::vector<std::string> CheckGameData(const engine::DataCatalog& catalog);

} // namespace tarnwick::vyk
