#pragma once

#include "core/Fields.h"
#include "framework/service/BaseService.h"

namespace tarnwick::code {

/// Turns records, which list their fields in `Fields(core::FieldTable&)`, into JSON text and back.
class JsonService : public BaseService {
public:
    explicit JsonService(SimpleLocator& locator) : BaseService(locator) {}

    template <class T> std::string ToJson(const T& record, bool prettyPrint) const {
        return core::ToJsonText(record, prettyPrint);
    }

    /// Skips unknown keys. Throws a DataError that names `source` for malformed text or a value of the wrong kind.
    template <class T> T FromJson(std::string_view json, std::string source = "JSON") const {
        return core::FromJsonText<T>(json, core::ReadContext(std::move(source), core::ReadContext::Mode::LAX));
    }
};

} // namespace tarnwick::code
