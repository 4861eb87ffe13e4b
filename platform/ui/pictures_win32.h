#pragma once
// The program's own pictures as image lists for toolbars and buttons.

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "platform/ui/raster_image.h"

using PictureSource = std::function<RasterImage(int index, int size)>;

// `count` pictures at size x size pixels; `disabled` gives them the faded look of a disabled
// button.
HIMAGELIST MakeImageList(const PictureSource& source, int count, int size, bool disabled);
