#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NavigationGraph.h"
#include "engine/ui/NavigationGraphController.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/NamedToggle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIPopup.h"
#include "engine/ui/UITree.h"
#include "engine/ui/UIView.h"
#include "engine/ui/VerticalLayoutGroup.h"

// The UI model: what the game's screens are built of.
//
// A screen is a tree of GameObjects under a Canvas, each piece a component: RectTransform for its
// rectangle, Image and Text to draw, Button, Toggle (with ToggleGroup), Slider and ScrollRect to
// press, layout groups and ContentSizeFitter to arrange, CanvasGroup to fade or lock a branch.
// NamedButton and NamedToggle tie controls to the screen framework's messages (UIMessages): a
// button known by name and category, game events sent by name. Screens are UIViews; dialogs are
// UIPopups made from templates by name; a scene's NavigationGraph (content) moves between views
// through its NavigationGraphController; UIEventSystem routes the mouse and touches to controls.
//
// Rules of use:
//   - The model has no drawing of its own. Headless it is only the tree: tests and the scripted
//     player press controls by path through UIDriver; the window front end draws UITree's list.
//   - A control reacts only when it could be pressed by a player: active, interactable, not locked
//     by a canvas group, under canvases that are all live.
//   - Value events (toggle, slider) fire only on a real change; the WithoutNotify setters never do.
//   - Layouts run on request (LayoutRebuilder), never every frame, and only while enabled.
//   - A cloned control starts with no listeners; whoever owns the copy wires it. Everything runs on
//     the main thread.
