// The platform layer: everything the rest of the program uses of windows, controls, dialogs,
// timers, message boxes, the clock and the settings store.
//
//  - twips.h, colour.h       geometry in twips (15 to a pixel) and packed RGB colours
//  - light_item.h            lightweight labels, lines and pictures
//  - picture_box.h           the window that paints and routes events for those items
//  - control.h               window controls placed in twips
//  - message_box.h           CentredMsgBox and its scripted responder for tests
//  - timer.h                 timers
//  - runtime.h               the busy pointer, Now, the platform's default handler
//  - app_info.h              the program's version record
//  - common_dialog.h         file, colour, font and printer dialogs, replaceable in tests
//  - settings_store.h        the per-user settings store
#pragma once

#include "ui/app_info.h"
#include "ui/colour.h"
#include "ui/common_dialog.h"
#include "ui/control.h"
#include "ui/light_item.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/runtime.h"
#include "ui/settings_store.h"
#include "ui/timer.h"
#include "ui/twips.h"
