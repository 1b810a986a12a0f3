// What a table's builder reaches for, under one namespace: a table file says
// `using namespace Commons::TableKit;` and has the scene makers, the kit's makers and the
// palette by their short names, and keeps its own using lines for what only it needs.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/table/table_backdrop.h"
#include "shell/table/table_buttons.h"
#include "shell/table/table_groups.h"
#include "shell/table/table_labels.h"
#include "shell/table/table_palette.h"
#include "shell/table/table_plates.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons::TableKit {

using Commons::AddPillButton;
using Commons::BuildTablePanel;
using Commons::Widgets::AddImage;
using Commons::Widgets::AddText;
using Commons::Widgets::Child;
using Commons::Widgets::Stretched;
using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;
using engine::Vec2;
using namespace TablePalette;

}  // namespace Commons::TableKit
