#pragma once

#include "core/Signal.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace tarnwick::code {

/// Gives the texts of the loaded locale by key.
class II18nService {
public:
    using TextsByKey = std::unordered_map<std::string, std::string>;

    virtual ~II18nService() = default;

    /// False from the start of a load until its texts have been read; the previous texts are answered meanwhile.
    virtual bool IsLocaleLoaded() const = 0;
    virtual std::string DefaultLocale() const = 0;
    virtual const TextsByKey& Dictionary() const = 0;

    /// The locale code of the system language, or the default.
    virtual std::string GetDeviceLocale() const = 0;

    /// Returns at once. OnLocaleLoaded and then `onComplete`, which may be empty, follow even when the load fails.
    virtual void LoadLocale(const std::string& locale, core::Action onComplete) = 0;

    /// The key's text, with "{0}", "{1}", ... filled in when there are parameters; "[key]" when there is no text.
    virtual std::string Text(const std::string& key, const std::vector<std::string>& parameters = {}) const = 0;

    core::Signal<> OnLocaleLoaded;
};

} // namespace tarnwick::code
