#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"

#include "engine/core/RoutineRunner.h"
#include "engine/log/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/save/CompactJson.h"

#include <algorithm>
#include <vector>

namespace Zentavo::SaveSystem {

// One requested end-of-frame write. The routine that waits for the end of the frame holds it, and
// writes when it resumes or when it is torn down before that; whichever comes first writes, once.
struct SaveableDatabaseRootOnly_Base::PendingSave {
    SaveableDatabaseRootOnly_Base* database = nullptr;
    bool written = false;

    void Write() noexcept {
        if (written) {
            return;
        }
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

template <class Pending> std::vector<std::shared_ptr<Pending>>& Waiting() {
    static std::vector<std::shared_ptr<Pending>> waiting;
    return waiting;
}

} // namespace

SaveableDatabaseRootOnly_Base::~SaveableDatabaseRootOnly_Base() {
    if (saveCoroutine) {
        saveCoroutine->database = nullptr;
    }
}

void SaveableDatabaseRootOnly_Base::Describe(engine::reflect::Describer<SaveableDatabaseRootOnly_Base>& d) {
    d.Field("SaveKey", "", &SaveableDatabaseRootOnly_Base::SaveKey);
    d.Field("setToDefaultOnLoad", "", &SaveableDatabaseRootOnly_Base::setToDefaultOnLoad);
}

std::string SaveableDatabaseRootOnly_Base::SaveDataString() const {
    return WriteSaveText(static_cast<const engine::DataAsset&>(*this));
}

bool SaveableDatabaseRootOnly_Base::SaveInstant() {
    std::string text;
    try {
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
    if (!engine::PlayerPrefs::SetString(SaveKey, json)) {
        engine::Debug::LogError("saving \"" + name + "\" under \"" + SaveKey +
                                "\" failed: " + engine::PlayerPrefs::Current().LastError());
        return false;
    }
    return true;
}

void SaveableDatabaseRootOnly_Base::SaveAtEndOfTheFrame() {
    if (HasPendingSave()) {
        return;
    }
    auto pending = std::make_shared<PendingSave>();
    pending->database = this;
    saveCoroutine = pending;
    auto& waiting = Waiting<PendingSave>();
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

engine::Routine SaveableDatabaseRootOnly_Base::WriteAtEndOfFrame(std::shared_ptr<PendingSave> pending) {
    const WriteOnExit<PendingSave> writer(pending);
    co_await engine::EndOfFrame{};
}

void SaveableDatabaseRootOnly_Base::FlushPendingSaves() {
    auto waiting = std::move(Waiting<PendingSave>());
    Waiting<PendingSave>().clear();
    for (const auto& pending : waiting) {
        pending->Write();
    }
}

bool SaveableDatabaseRootOnly_Base::Load() {
    if (setToDefaultOnLoad) {
        SetToDefaultValues();
    }
    const std::string text = engine::PlayerPrefs::GetString(SaveKey);
    return text.empty() || LoadText(text, true);
}

bool SaveableDatabaseRootOnly_Base::Load(std::string_view json) {
    if (setToDefaultOnLoad) {
        SetToDefaultValues();
    }
    return json.empty() || LoadText(json, false);
}

bool SaveableDatabaseRootOnly_Base::LoadText(std::string_view text, bool fromStorage) {
    const ReadOutcome outcome = ReadSaveText(static_cast<engine::DataAsset&>(*this), text);
    if (outcome.IsClean()) {
        return true;
    }
    std::string message = "\"" + name + "\" could not be read in full";
    if (fromStorage) {
        // Keep what the player had before any later save can write over it.
        if (engine::PlayerPrefs::SetString(BackupKey(), text)) {
            message += "; its stored text is kept under \"" + BackupKey() + "\"";
        } else {
            message += "; keeping its stored text under \"" + BackupKey() + "\" failed too";
        }
    }
    engine::Debug::LogError(message + ":\n" + outcome.Describe());
    return false;
}

} // namespace Zentavo::SaveSystem
