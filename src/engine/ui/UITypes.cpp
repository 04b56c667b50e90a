/*
 * Enters the UI's types in the engine's type tables: the text style as an asset, and rectangles,
 * canvases, layouts and widgets as components. A new UI type needs its place in one of these
 * lists.
 */
#include "engine/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ShownWhenWhole.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VideoPlayer.h"

namespace tarnwick::engine {

void RegisterUITypes(Types& types) {
    types.assets.Add<TextStyle>();
    types.components.Add<RectTransform, SafeArea, Canvas, CanvasGroup, RowLayout, ColumnLayout, GridLayout>();
    types.components.Add<Image, Text, VideoPlayer, Button, Slider, ScrollList, TextInput, ShownWhenWhole>();
}

} // namespace tarnwick::engine
