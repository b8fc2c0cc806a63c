#pragma once

#include "engine/events/Event.h"

#include <string>
#include <vector>

// Player notices: short texts the player must read, such as "the save folder is read-only: progress will
// not be kept".
//
// Any part of the game or engine posts a notice when something happened that the player has to know about
// and cannot see otherwise (a damaged save set aside, a store that cannot be written). The window shows the
// list as a popup; headless start-up prints each notice once to stderr. A text equal to one already in the
// list is not added again, so a fault that repeats every frame still shows once. Notices stay until
// Clear. Post is safe from any thread; Posted is raised on the posting thread, after the notice is in the
// list, with no lock held.

namespace engine {

// The process-wide list of notices for the player; see the banner above.
class PlayerNotices {
public:
    // Adds a notice and raises Posted; returns false (and raises nothing) when the same text is listed.
    static bool Post(std::string text);
    // Every notice still listed, oldest first.
    static std::vector<std::string> All();
    static void Clear();

    // Raised with the text of each notice that was added.
    static Event<const std::string&>& Posted();
};

} // namespace engine
