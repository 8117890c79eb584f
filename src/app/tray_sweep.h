#pragma once

namespace vocamira {

// Moves the pointer over every small-icon cell of the notification area and back, so that the
// shell drops the icons of processes that have ended.
void RefreshTrayIcons();

}  // namespace vocamira
