#pragma once

#include "framework/fieldnotifier/FieldNotifier.h"
#include "rules/view/IView.h"

namespace tarnwick::vyk {

/// A scene's camera, which raises Ready once it is set up.
class ICameraView : public virtual IView, public code::IReadyNotifier {};

} // namespace tarnwick::vyk
