#pragma once

namespace tarnwick::engine {
struct Types;
} // namespace tarnwick::engine

namespace tarnwick::code {

/// Adds the framework's components and data assets.
void RegisterFrameworkTypes(engine::Types& types);

/// Returns the log, the seeded generator and the formatters to their first state; for the end of the application.
void ResetFramework();

} // namespace tarnwick::code
