#pragma once

#include "framework/Framework.h"
#include "framework/locator/SimpleLocator.h"
#include "framework/log/Log.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick::code {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Keeps what is logged.
struct RecordedLog : ILogProvider {
    void log(const std::string& message) override { lines.push_back(message); }
    void Warning(const std::string& message) override { warnings.push_back(message); }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

/// An engine fixture that knows the framework's types and records its log.
struct FrameworkTest : test::EngineTest {
    FrameworkTest() {
        RegisterFrameworkTypes(types);
        Log::SetLogProvider(log);
    }
    ~FrameworkTest() override { ResetFramework(); }

    /// A callback that adds the note to `heard`, whatever its arguments.
    auto Note(std::string note) {
        return [this, note](const auto&...) { heard += (heard.empty() ? "" : " ") + note; };
    }

    std::string TakeHeard() { return std::exchange(heard, {}); }

    std::shared_ptr<RecordedLog> log = std::make_shared<RecordedLog>();
    SimpleLocator locator;
    core::Owner listener;
    std::string heard;
};

} // namespace tarnwick::code
