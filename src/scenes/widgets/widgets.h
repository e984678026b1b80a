#pragma once

// All that a screen is written with.
//
//     auto panel = ui::Panel(ui::Modal(canvas, "QuitPopup"), {.size = {720, 0}});
//     ui::Title(panel, "QUIT_TITLE");
//     ui::ButtonRow(panel, {{"QUIT_STAY", menu, &MenuManager::CloseQuitPopup},
//                           {"QUIT_LEAVE", menu, &MenuManager::OnConfirmQuit, ui::Danger, "logout"}});
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/labels.h"
