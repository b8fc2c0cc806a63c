#pragma once

#include "engine/core/CallSafely.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Debug overlay text: lines that the window's overlay shows under its own figures.
//
// Anything may add a section: a title and a callback that writes its lines when the overlay is
// drawn, once per frame, in the order the sections were added. The callbacks know nothing of how
// the text is drawn, so game code never meets the UI library; headless nobody calls them. A
// callback that throws is logged and its section shows no lines that frame. Main thread only.

namespace engine {

// One titled block of overlay lines, as collected for a frame.
struct DebugOverlaySection {
    std::string title;
    std::vector<std::string> lines;
};

// The sections of the overlay; see the banner above.
class DebugOverlayText {
public:
    using Writer = std::function<void(std::vector<std::string>& lines)>;

    // Returns the id that removes the section.
    static int Add(std::string title, Writer writer) {
        State& state = Get();
        const int id = ++state.lastId;
        state.sections.push_back({id, std::move(title), std::move(writer)});
        return id;
    }

    // False when no section has the id.
    static bool Remove(int id) {
        auto& sections = Get().sections;
        for (auto it = sections.begin(); it != sections.end(); ++it) {
            if (it->id == id) {
                sections.erase(it);
                return true;
            }
        }
        return false;
    }

    static void Clear() { Get().sections.clear(); }

    // Runs every writer over a snapshot, so a writer may add or remove sections.
    static std::vector<DebugOverlaySection> Collect() {
        const std::vector<Entry> snapshot = Get().sections;
        std::vector<DebugOverlaySection> collected;
        for (const Entry& entry : snapshot) {
            DebugOverlaySection section{entry.title, {}};
            if (!CallSafely([&] { entry.writer(section.lines); },
                            "debug overlay section \"" + entry.title + "\"")) {
                section.lines.clear();
            }
            collected.push_back(std::move(section));
        }
        return collected;
    }

private:
    struct Entry {
        int id = 0;
        std::string title;
        Writer writer;
    };
    struct State {
        std::vector<Entry> sections;
        int lastId = 0;
    };
    static State& Get() {
        static State state;
        return state;
    }
};

} // namespace engine
