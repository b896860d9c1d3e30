/*
 * Passes the component types to the registry in three calls: canvas, layout and graphics first,
 * then the controls that touches land on, then the binding components and the log viewer, which
 * hands out a context of its own.
 */
#include "engine/ui/UIComponents.h"

#include "engine/binding/Bindings.h"
#include "engine/binding/ContextHolder.h"
#include "engine/binding/ItemList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/LogViewer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void AddUIComponents(ComponentRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, Clip, RectTransform, LayoutGroup, Image, Text>();
    registry.Add<Button, Slider, ScrollArea, TouchBlocker>();
    registry.Add<ContextHolder, Bindings, ItemList, LogViewer>();
}

} // namespace engine
