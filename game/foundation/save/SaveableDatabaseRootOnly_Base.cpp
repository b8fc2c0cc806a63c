/*
 * Moves a database between memory and PlayerPrefs as one text under its SaveKey. Saving builds the
 * text, adds back the elements the last read could not place, and passes checks that refuse to
 * overwrite stored progress after a damaged content file or a failed store lookup. Those checks
 * use flags set by Load(), so loading has to come before saving for them to protect anything.
 * End-of-frame saves go through a PendingSave shared by the database, a static waiting list and a
 * routine, and its written flag keeps it to one write whichever of them gets there first.
 */
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"

#include "engine/assets/Resources.h"
#include "engine/core/RoutineRunner.h"
#include "engine/log/Debug.h"
#include "engine/platform/PlayerNotices.h"
#include "engine/storage/BackupCopies.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/CompactJson.h"

#include <algorithm>
#include <vector>

namespace Zentavo::SaveSystem {

// One requested end-of-frame write. The routine that waits for the end of the frame holds it, and
// writes when it resumes or when it is torn down before that; whichever comes first writes, once.
struct SaveableDatabaseRootOnly_Base::PendingSave {
    // Cleared by the database's destructor, since the routine and the waiting list can keep this
    // object alive longer than the database.
    SaveableDatabaseRootOnly_Base* database = nullptr;
    bool written = false;

    void Write() noexcept {
        if (written) {
            return;
        }
        // Set before the attempt, so a request made during the write starts a new pending save,
        // and a failed write is not repeated by the next holder.
        written = true;
        if (database == nullptr) {
            return;
        }
        try {
            database->SaveInstant();
        } catch (...) {
            engine::Debug::LogError("an end-of-frame save of \"" + database->name + "\" failed");
        }
    }
};

namespace {

// Writes the pending save when the routine frame goes, at its end or torn down early.
template <class Pending> class WriteOnExit {
public:
    explicit WriteOnExit(std::shared_ptr<Pending> pending) : pending(std::move(pending)) {}
    ~WriteOnExit() { pending->Write(); }
    WriteOnExit(const WriteOnExit&) = delete;
    WriteOnExit& operator=(const WriteOnExit&) = delete;

private:
    std::shared_ptr<Pending> pending;
};

// One list for all databases, in order of request. It is a template because PendingSave is a
// private nested type that this free function cannot name; the member functions supply it.
template <class Pending> std::vector<std::shared_ptr<Pending>>& Waiting() {
    static std::vector<std::shared_ptr<Pending>> waiting;
    return waiting;
}

} // namespace

SaveableDatabaseRootOnly_Base::~SaveableDatabaseRootOnly_Base() {
    // Detaches a save that is still waiting: its later Write finds no database and stores nothing.
    // A caller that needs the data must flush or save before destroying the database.
    if (saveCoroutine) {
        saveCoroutine->database = nullptr;
    }
}

void SaveableDatabaseRootOnly_Base::Describe(engine::reflect::Describer<SaveableDatabaseRootOnly_Base>& d) {
    d.Field("SaveKey", "", &SaveableDatabaseRootOnly_Base::SaveKey);
    d.Field("setToDefaultOnLoad", "", &SaveableDatabaseRootOnly_Base::setToDefaultOnLoad);
}

std::string SaveableDatabaseRootOnly_Base::SaveDataString() const {
    Json document = CompactJsonWriter().Write(static_cast<const engine::DataAsset&>(*this));
    // Must come before the text is made: the writer covers only what is in memory, and without
    // this step saved elements that matched no item would vanish with the next save.
    RestoreKept(document, keptValues);
    return ToSaveText(document);
}

bool SaveableDatabaseRootOnly_Base::SaveInstant() {
    std::string text;
    try {
        // The complete text is built before the store is touched, so a failure halfway cannot
        // leave a partial text under the key.
        text = SaveDataString();
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "saving \"" + name + "\"; its stored text is left as it was");
        return false;
    }
    return SaveInstant(text);
}

bool SaveableDatabaseRootOnly_Base::SaveInstant(std::string_view json) {
    if (SaveKey.empty()) {
        engine::Debug::LogError("\"" + name + "\" has no SaveKey; nothing was saved");
        return false;
    }
    if (contentBroken) {
        // The refusal applies to each save, but the log line and the player's notice appear once
        // per database object; the flag is not reset.
        if (!toldContentBroken) {
            toldContentBroken = true;
            engine::Debug::LogError("\"" + name +
                                    "\" is not saved while its content file has errors, so the "
                                    "progress stored for it stays as it is");
            engine::PlayerNotices::Post(
                "The game's data for " + name +
                " is damaged: progress in it will not be saved until it is repaired.");
        }
        return false;
    }
    // Silent, because Load() already logged the failure and told the player when it set this flag.
    if (storeUnread) {
        return false;
    }
    if (!engine::PlayerPrefs::SetString(SaveKey, json)) {
        // PlayerPrefs logs a stretch of failed writes once; this line is for a closer look only.
        engine::Debug::Write(engine::LogLevel::Debug,
                             "saving \"" + name + "\" under \"" + SaveKey +
                                 "\" failed: " + engine::PlayerPrefs::Current().LastError());
        return false;
    }
    return true;
}

void SaveableDatabaseRootOnly_Base::SaveAtEndOfTheFrame() {
    // Three requests in one frame give one write: the first creates the pending save and the other
    // two return here. The text is built only when that save is written, so changes made after the
    // first request are included.
    if (HasPendingSave()) {
        return;
    }
    auto pending = std::make_shared<PendingSave>();
    pending->database = this;
    saveCoroutine = pending;
    auto& waiting = Waiting<PendingSave>();
    // Finished entries are dropped only here and in a flush; without this the list would grow by
    // one for each save.
    std::erase_if(waiting, [](const auto& entry) { return entry->written; });
    waiting.push_back(pending);
    const engine::RoutineHandle handle = engine::RoutineRunner::Start(WriteAtEndOfFrame(pending));
    if (!handle) {
        // No routine can wait for the end of the frame: write now rather than never.
        pending->Write();
    }
}

bool SaveableDatabaseRootOnly_Base::HasPendingSave() const {
    return saveCoroutine != nullptr && !saveCoroutine->written;
}

// Static, so the routine's frame holds no pointer to the database, only the shared pending save,
// which the destructor can detach.
engine::Routine SaveableDatabaseRootOnly_Base::WriteAtEndOfFrame(std::shared_ptr<PendingSave> pending) {
    // The write happens in this guard's destructor, not after the co_await, so it also runs when
    // the suspended frame is destroyed without being resumed.
    const WriteOnExit<PendingSave> writer(pending);
    co_await engine::EndOfFrame{};
}

void SaveableDatabaseRootOnly_Base::FlushPendingSaves() {
    // The list is moved out first, because a write runs virtual code that may request another save
    // and add to the shared list during the loop. Routines still waiting find written set and do
    // nothing.
    auto waiting = std::move(Waiting<PendingSave>());
    Waiting<PendingSave>().clear();
    for (const auto& pending : waiting) {
        pending->Write();
    }
}

void SaveableDatabaseRootOnly_Base::CheckContent() {
    const engine::AssetRegistry& registry = engine::Resources::Registry();
    // An object the registry does not return under its own name, such as an instantiated copy,
    // keeps its present flag: the diagnostics for that name belong to another object.
    if (registry.Find(name) != this) {
        return;
    }
    const std::string file = registry.folder() + "/" + name + ".json";
    // Computed afresh on each check, so a clean reload allows saving again. Only errors count, not
    // lesser diagnostics, and the path must match exactly: folder "data" and name "cars" give
    // "data/cars.json".
    contentBroken =
        std::any_of(registry.Diagnostics().begin(), registry.Diagnostics().end(),
                    [&](const engine::ContentDiagnostic& diagnostic) {
                        return diagnostic.severity == engine::ContentDiagnostic::Severity::Error &&
                               diagnostic.file == file;
                    });
}

bool SaveableDatabaseRootOnly_Base::Load() {
    CheckContent();
    // The reset comes before the lookup, so with setToDefaultOnLoad even a failed lookup leaves
    // default values rather than those of an earlier load.
    if (setToDefaultOnLoad) {
        SetToDefaultValues();
    }
    const engine::KeyLookup stored = engine::PlayerPrefs::Lookup(SaveKey);
    storeUnread = stored.failed();
    if (storeUnread) {
        // Not a new player: the store could not say what it holds, so nothing may be saved over it.
        engine::Debug::LogError(
            "\"" + name + "\" could not be read from the store; it is not saved this run: " + stored.error);
        engine::PlayerNotices::Post("Your saved progress could not be read: nothing will be saved over it "
                                    "this time.");
        return false;
    }
    // A missing or empty text counts as success; the values then stay as they are after the
    // optional reset.
    return stored.value.empty() || LoadText(stored.value, true);
}

// Neither checks the content file nor touches storeUnread, so a refusal to save that the last
// Load() set still holds after this.
bool SaveableDatabaseRootOnly_Base::Load(std::string_view json) {
    if (setToDefaultOnLoad) {
        SetToDefaultValues();
    }
    return json.empty() || LoadText(json, false);
}

bool SaveableDatabaseRootOnly_Base::LoadText(std::string_view text, bool fromStorage) {
    ReadOutcome outcome = ReadSaveText(static_cast<engine::DataAsset&>(*this), text);
    // Taken even when the read was not clean, and in place of the earlier list, so the next save
    // writes back what this text held and not leftovers of a previous one.
    keptValues = std::move(outcome.kept);
    if (outcome.IsClean()) {
        // A clean read can still carry problems; they are logged as a warning and the load
        // succeeds.
        if (!outcome.problems.empty()) {
            engine::Debug::LogWarning("\"" + name + "\" was read with remarks:\n" + outcome.Describe());
        }
        return true;
    }
    std::string message = "\"" + name + "\" could not be read in full";
    if (fromStorage) {
        // Keep what the player had before any later save can write over it.
        std::string error;
        // Keeps the raw text, not a rewritten one, and does so before returning, since the caller
        // may save straight away and replace the stored text. An empty result means that no copy
        // was made, and error then says why.
        const std::string copy =
            engine::BackupCopies::Keep(engine::PlayerPrefs::Current(), BackupKey(), text, &error);
        if (!copy.empty()) {
            message += "; its stored text is kept under \"" + copy + "\"";
        } else {
            message += "; keeping its stored text under \"" + BackupKey() + "\" failed too: " + error;
        }
        engine::PlayerNotices::Post("Part of your saved progress (" + name +
                                    ") could not be read. Everything readable was kept, and the saved "
                                    "text was set aside unchanged.");
    }
    engine::Debug::LogError(message + ":\n" + outcome.Describe());
    // False does not mean that nothing was loaded: values that could be read are already in the
    // database.
    return false;
}

} // namespace Zentavo::SaveSystem
